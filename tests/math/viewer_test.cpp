#include "engine/math/viewer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// An axis over a 1000-unit world, speed 4, no lead, no edge behaviour.
Viewer PlainAxis(float start) { return Viewer(start, 4, 0, 0, 0, 0, 1, 100, 0, 1000); }

void Step(Viewer* viewers, int n, const float* points, bool leadOn) {
    for (int i = 0; i < n; i++) {
        viewers[i].AddPoint(points[i]);
        viewers[i].Update();
    }
    SynchViewer(viewers, n, leadOn);
}
}  // namespace

TEST(Viewer, FollowsTheAverageAtMostMaxSpeed) {
    Viewer axis = PlainAxis(90);
    const float point = 100;
    for (float expected : {94.0f, 98.0f, 100.0f, 100.0f}) {
        Step(&axis, 1, &point, false);
        EXPECT_FLOAT_EQ(axis.pos, expected);
    }
    EXPECT_FLOAT_EQ(axis.vel, 0);

    // The average of several points.
    axis.AddPoint(98);
    axis.AddPoint(104);
    axis.Update();
    EXPECT_FLOAT_EQ(axis.avg, 101);
}

TEST(Viewer, UpdateWithoutPointsChangesNothing) {
    Viewer axis(50, 4, 1, 1, 10, 2, 1, 100, 20, 1000);
    axis.wantedLead = 7;
    axis.Update();
    EXPECT_EQ(axis.count, 0);
    EXPECT_EQ(axis.avg, 0);
    EXPECT_EQ(axis.wantedLead, 7);
    EXPECT_EQ(axis.pos, 50);
}

TEST(Viewer, LeadRunsAheadOfSteadyMovementWithinMaxLead) {
    Viewer axis(100, 50, 0, 0, 10, 3, 1, 400, 10, 10000);
    float point = 100;
    for (int i = 0; i < 20; i++) {
        point += 5;
        Step(&axis, 1, &point, true);
        EXPECT_LE(std::abs(axis.leadDelta), 3.0f + 1e-5f);
    }
    // Moving steadily right by 5 a step: the wanted lead is 10 x 5 = 50, capped
    // by leadScale - (avg - minPoint), and the camera leads the points.
    EXPECT_GT(axis.lead, 0);
    EXPECT_GT(axis.pos, point);
}

TEST(Viewer, PinPointHoldsBackPointsLeavingTheView) {
    Viewer axis = PlainAxis(500);
    axis.vel = 2;
    axis.avgDelta = 1;
    float v = -3;
    axis.PinPoint(300, &v);  // left of the view while the average moves right
    EXPECT_EQ(v, 0);
    v = 5;
    axis.PinPoint(700, &v);  // right of the view: no faster than the camera
    EXPECT_EQ(v, 2);
    axis.PinPoint(550, nullptr);
    EXPECT_EQ(axis.minPoint, 300);
    EXPECT_EQ(axis.maxPoint, 700);
}

TEST(Viewer, EllipseAndEllipsoidRadii) {
    EXPECT_FLOAT_EQ(RadiusAtLineThroughElipse2D(4, 2, 1, 0), 4);
    EXPECT_FLOAT_EQ(RadiusAtLineThroughElipse2D(4, 2, 0, 3), 2);
    EXPECT_FLOAT_EQ(RadiusAtLineThroughElipse2D(3, 3, 1, 1), 3);
    EXPECT_EQ(RadiusAtLineThroughElipse2D(4, 2, 0, 0), 0);
    // The two-axis formula sqrt(b² + (a² - b²) / (1 + y²a² / (x²b²))).
    const float a = 5, b = 2, x = 1.5f, y = 0.7f;
    EXPECT_NEAR(RadiusAtLineThroughElipse2D(a, b, x, y),
                std::sqrt(b * b + (a * a - b * b) / (1 + y * y * a * a / (x * x * b * b))), 1e-5);
    EXPECT_FLOAT_EQ(RadiusAtLineThroughElipsoid3D(4, 3, 2, 0, 0, 7), 2);
    EXPECT_FLOAT_EQ(RadiusAtLineThroughElipsoid3D(4, 3, 2, 0, 1, 0), 3);

    float vx = 0, vy = 3, vz = 4;
    EXPECT_FLOAT_EQ(PinVector3D(&vx, &vy, &vz, 1), 1);
    EXPECT_FLOAT_EQ(vz, 0.8f);
    EXPECT_FLOAT_EQ(PinVector3D(&vx, &vy, &vz, 2), 1);
}

TEST(Viewer, TwoAxesKeepTheirLeadChangeInsideTheEllipse) {
    Viewer axes[2] = {Viewer(500, 50, 0, 0, 20, 4, 1, 400, 10, 10000),
                      Viewer(500, 50, 0, 0, 20, 1, 1, 400, 10, 10000)};
    float points[2] = {500, 500};
    for (int i = 0; i < 10; i++) {
        points[0] += 3;
        points[1] += 3;
        Step(axes, 2, points, true);
        const float radius = RadiusAtLineThroughElipse2D(4, 1, axes[0].leadDelta, axes[1].leadDelta);
        EXPECT_LE(std::hypot(axes[0].leadDelta, axes[1].leadDelta), radius + 1e-4f);
    }
    EXPECT_GT(axes[0].lead, 0);
    EXPECT_GT(axes[1].lead, 0);
}
