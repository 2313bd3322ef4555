// A camera axis that follows the average of a set of points each step, leads
// them in the direction they move, slows near the ends of the world and never
// moves faster than its maximum speed. An array of one to three viewers is a
// one- to three-dimensional camera, advanced together by SynchViewer, whose
// combined lead stays inside an ellipse or ellipsoid.
//
// Each step: ResetPointAverage has run (SynchViewer does it), AddPoint for
// every followed point (PinPoint to keep points in view), Update on every
// axis, then SynchViewer.
#pragma once

#include <cstdint>

class Viewer {
public:
    Viewer() = default;
    Viewer(float start, float maxSpeed, uint8_t edgeBrake, uint8_t edgeLead, int16_t leadScale, float maxLead,
           float leadDivisor, int16_t viewHalf, int16_t edge, int16_t worldSize);
    void Init(float start, float maxSpeed, uint8_t edgeBrake, uint8_t edgeLead, int16_t leadScale, float maxLead,
              float leadDivisor, int16_t viewHalf, int16_t edge, int16_t worldSize);

    void JumpTo(float position);
    void AddPoint(float x);
    void AveragePoints();
    void ResetPointAverage();
    // Widens the extremes of this step to x and, for a point outside the
    // view, bounds its speed *v (nil: 0) so that it does not run further away
    // than the camera follows.
    void PinPoint(float x, float* v);
    // Averages the points added this step and computes the wanted lead;
    // nothing when no point was added.
    void Update();

    float pos = 0;          // the axis position (the camera's centre)
    float vel = 0;          // the last step's movement
    float maxSpeed = 0;     // the most the position moves in one step
    int16_t leadScale = 0;  // scale of the lead ahead of the moving average
    float maxLead = 0;      // floor of the edge slow-down; semi-axis of the lead ellipse
    float leadDivisor = 0;  // divides the movement of the average for the lead
    int16_t viewHalf = 0;   // points within pos +- viewHalf are in view
    int16_t edge = 0;       // width of the slow-down zone at each end of the world
    int16_t worldSize = 0;  // length of the world along the axis
    int16_t count = 0;      // points added this step
    float avg = 0;          // their sum, then their average
    float minPoint = 0, maxPoint = 0;  // extreme points seen this step
    float prevAvg = 0;      // the average of the previous step
    float avgDelta = 0;     // the last step's movement of the average
    float wantedLead = 0;   // lead computed by Update
    float lead = 0;         // lead in force
    float leadDelta = 0;    // change of lead applied in the current step
    uint8_t edgeBrake = 0;  // slow the average near the world's edges
    uint8_t edgeLead = 0;   // limit the lead near the world's edges
};

// Advances n axes (1 to 3) one step; with leadOn the lead moves toward the
// wanted lead within the axes' maxLead ellipse (only while the points are in
// view) and grows only while the movement is steady.
void SynchViewer(Viewer* viewers, int n, bool leadOn);

// The radius of the ellipse with semi-axes a and b along the direction
// (x, y): a along the x axis, b along the y axis; 0 for no direction.
float RadiusAtLineThroughElipse2D(float a, float b, float x, float y);
// The same for the ellipsoid with semi-axes a, b and c.
float RadiusAtLineThroughElipsoid3D(float a, float b, float c, float x, float y, float z);
// Scales a vector longer than max to max and returns max; otherwise returns
// its length.
float PinVector3D(float* x, float* y, float* z, float max);
