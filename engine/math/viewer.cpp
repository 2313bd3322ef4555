/*
 * Steps each camera axis in two phases: points are summed and widened into extremes, then Update
 * turns the sum into an average and a wanted lead, and SynchViewer moves all axes together. Update
 * must run once per step on an axis, since it divides the sum in avg in place, and before
 * SynchViewer, which reads avg and wantedLead. SynchViewer then stores the average as prevAvg and
 * clears the sum, so the next step measures its movement from there.
 */
#include "engine/math/viewer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/vectors.h"

namespace {
// The view's bound on one side, truncated to whole 16-bit units.
float ViewBound(float position, int16_t offset) { return float(int16_t(int32_t(position + float(offset)))); }

// (component / semi-axis)², 0 for a zero component whatever the semi-axis.
float AxisTerm(float component, float semiAxis) {
    // The zero case avoids 0/0 on an axis whose semi-axis is 0. A nonzero component there gives an
    // infinite term and so a radius of 0.
    return component == 0 ? 0 : (component * component) / (semiAxis * semiAxis);
}

// The radius along direction d of the ellipsoid: |d| / sqrt(sum of (d_i / s_i)²),
// which for two axes equals sqrt(b² + (a² - b²) / (1 + y²a² / (x²b²))).
float RadiusAlong(const float* semiAxes, const float* direction, int n) {
    float lengthSquared = 0, terms = 0;
    for (int i = 0; i < n; i++) {
        lengthSquared += direction[i] * direction[i];
        terms += AxisTerm(direction[i], semiAxes[i]);
    }
    // With semi-axes 4 and 2 and direction (0, 3), this is 3 / sqrt(9/4) = 2, the semi-axis along
    // y.
    return terms == 0 ? 0 : std::sqrt(lengthSquared) / std::sqrt(terms);
}

bool PointsOutOfView(const Viewer& v) {
    return v.minPoint < v.pos - v.viewHalf || v.maxPoint > v.pos + v.viewHalf;
}

// maxLead bounds the change of lead in one step here, not the lead itself. It must not be
// negative, or the clamp's bounds would cross.
void LimitLeadChange(Viewer* viewers, int n) {
    if (n == 1) {
        viewers[0].leadDelta = std::clamp(viewers[0].leadDelta, -viewers[0].maxLead, viewers[0].maxLead);
    } else if (n == 2) {
        float& x = viewers[0].leadDelta;
        float& y = viewers[1].leadDelta;
        PinVector(&x, &y, RadiusAtLineThroughElipse2D(viewers[0].maxLead, viewers[1].maxLead, x, y));
    } else if (n == 3) {
        float& x = viewers[0].leadDelta;
        float& y = viewers[1].leadDelta;
        float& z = viewers[2].leadDelta;
        PinVector3D(&x, &y, &z,
                    RadiusAtLineThroughElipsoid3D(viewers[0].maxLead, viewers[1].maxLead, viewers[2].maxLead, x,
                                                  y, z));
    }
}
}  // namespace

Viewer::Viewer(float start, float maxSpeed, uint8_t edgeBrake, uint8_t edgeLead, int16_t leadScale,
               float maxLead, float leadDivisor, int16_t viewHalf, int16_t edge, int16_t worldSize) {
    Init(start, maxSpeed, edgeBrake, edgeLead, leadScale, maxLead, leadDivisor, viewHalf, edge, worldSize);
}

void Viewer::Init(float start, float speed, uint8_t brake, uint8_t limitLead, int16_t scale, float most,
                  float divisor, int16_t half, int16_t edgeWidth, int16_t size) {
    *this = Viewer();
    pos = minPoint = maxPoint = prevAvg = start;
    maxSpeed = speed;
    edgeBrake = brake;
    edgeLead = limitLead;
    leadScale = scale;
    maxLead = most;
    leadDivisor = divisor;
    viewHalf = half;
    edge = edgeWidth;
    worldSize = size;
}

// prevAvg moves along with pos, so the jump does not count as movement of the points in the next
// step.
void Viewer::JumpTo(float position) {
    pos = prevAvg = position;
    vel = avgDelta = lead = 0;
}

void Viewer::AddPoint(float x) {
    count++;
    avg += x;
}

void Viewer::AveragePoints() {
    if (count != 0) avg /= count;
}

void Viewer::ResetPointAverage() {
    count = 0;
    avg = 0;
    minPoint = maxPoint = pos;
}

// With vel -3, a point below the view moving at -8 is held to -3, or to 0 when the average last
// moved up. Points in view keep their speed, but still widen the extremes.
void Viewer::PinPoint(float x, float* v) {
    float speed = v ? *v : 0;
    if (x < ViewBound(pos, int16_t(-viewHalf))) {
        speed = avgDelta > 0 ? std::max(speed, 0.0f) : std::max(speed, vel);
    }
    if (x > ViewBound(pos, viewHalf)) {
        speed = avgDelta < 0 ? std::min(speed, 0.0f) : std::min(speed, vel);
    }
    minPoint = std::min(minPoint, x);
    maxPoint = std::max(maxPoint, x);
    if (v) *v = speed;
}

void Viewer::Update() {
    if (count == 0) return;
    AveragePoints();
    // The clamp needs edge to be at most worldSize - edge. The lead below uses c, which keeps the
    // average as it was before braking.
    const float c = std::clamp(avg, float(edge), float(worldSize - edge));

    // Without an edge zone there is nothing to brake in.
    if (edgeBrake && maxLead != 0 && edge > 0) {
        // The allowed step shrinks toward the edge: with edge 100, average 150 and maxSpeed 20 it
        // is 10, or maxLead if that is larger. Only movement toward the edge is limited.
        if (avg < 2 * edge) {
            const float most = std::max(maxLead, ((c - edge) / edge) * maxSpeed);
            avg = std::max(avg, prevAvg - most);
        }
        if (avg > worldSize - 2 * edge) {
            const float most = std::max(maxLead, ((worldSize - edge - c) / edge) * maxSpeed);
            avg = std::min(avg, prevAvg + most);
        }
    }

    if (edge > 0 && leadScale > 0) {
        wantedLead = leadScale * (c - prevAvg) / leadDivisor;
        if (edgeLead && maxLead != 0) {
            // With maxSpeed 12, maxLead 4 and leadScale 50, k is 100. At 40 past the low edge the
            // lead may then be no lower than -20, and at the edge itself no lower than 0.
            const float k = ((maxSpeed - maxLead) / maxLead) * leadScale;
            if (avg < edge + k) wantedLead = std::max(wantedLead, (c - edge) * -leadScale / k);
            if (avg > worldSize - edge - k) wantedLead = std::min(wantedLead, (worldSize - edge - c) * leadScale / k);
        }
        // Keeps the lowest point within leadScale of the led centre: with leadScale 50, c 200 and
        // minPoint 170 the lead is at most 20. When the points spread wider than that, the bound
        // is 0 and never forces a lead the other way.
        wantedLead = std::min(wantedLead, std::max(0.0f, leadScale - (c - minPoint)));
        wantedLead = std::max(wantedLead, std::min(0.0f, -leadScale - (c - maxPoint)));
    }
}

void SynchViewer(Viewer* viewers, int n, bool leadOn) {
    if (leadOn) {
        float sumMoves = 0, sumLastMoves = 0;
        bool outOfView = false;
        for (int i = 0; i < n; i++) {
            const Viewer& v = viewers[i];
            const float move = v.avg - v.prevAvg;
            sumLastMoves += v.avgDelta * v.avgDelta;
            sumMoves += move * v.avgDelta;
            outOfView = outOfView || PointsOutOfView(v);
        }
        // Steady: this step's movement of the average runs on along the last one.
        const float lastLength = std::sqrt(sumLastMoves);
        const float along = lastLength == 0 ? 0 : sumMoves / lastLength;
        // The comparison is strict, so after a step without movement nothing is steady. Only the
        // part along the last movement counts: after (10, 0), a move of (10, 10) is steady.
        const bool steady = along > 0.99f * lastLength;

        for (int i = 0; i < n; i++) viewers[i].leadDelta = viewers[i].wantedLead - viewers[i].lead;
        // One axis with a point out of view lifts the limit on all axes, letting the camera catch
        // up.
        if (!outOfView) LimitLeadChange(viewers, n);
        for (int i = 0; i < n; i++) {
            Viewer& v = viewers[i];
            const bool growing = (v.leadDelta >= 0 && v.lead >= 0) || (v.leadDelta < 0 && v.lead < 0);
            // Only growth is held back; a change against the sign of the current lead still goes
            // through.
            if (!steady && growing) v.leadDelta = 0;
            v.lead += v.leadDelta;
        }
    }

    for (int i = 0; i < n; i++) {
        Viewer& v = viewers[i];
        float target = v.lead + v.avg;
        // Each axis is capped separately: from 100 toward 120 with maxSpeed 8 it reaches 108. vel
        // is taken before pos is overwritten.
        if (std::abs(target - v.pos) > v.maxSpeed) target = v.pos + (target > v.pos ? v.maxSpeed : -v.maxSpeed);
        v.vel = target - v.pos;
        v.pos = target;
    }
    for (int i = 0; i < n; i++) {
        Viewer& v = viewers[i];
        v.avgDelta = v.avg - v.prevAvg;
        v.prevAvg = v.avg;
        // Runs after pos has moved, because the reset collapses the extremes onto the new
        // position.
        v.ResetPointAverage();
    }
}

float RadiusAtLineThroughElipse2D(float a, float b, float x, float y) {
    const float semiAxes[] = {a, b};
    const float direction[] = {x, y};
    return RadiusAlong(semiAxes, direction, 2);
}

float RadiusAtLineThroughElipsoid3D(float a, float b, float c, float x, float y, float z) {
    const float semiAxes[] = {a, b, c};
    const float direction[] = {x, y, z};
    return RadiusAlong(semiAxes, direction, 3);
}

float PinVector3D(float* x, float* y, float* z, float max) {
    const float length = std::sqrt(*x * *x + *y * *y + *z * *z);
    if (length <= max) return length;
    const float scale = max / length;
    *x *= scale;
    *y *= scale;
    *z *= scale;
    return max;
}
