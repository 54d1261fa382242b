// Where the map overview's camera hangs so that it sees every given ground point: above the
// middle of their rectangle, high enough for the rectangle and a margin to fit the view.
#pragma once

#include <vector>

#include "engine/math/vector.h"

struct OverviewView {
    float verticalFieldOfView = 60;  // degrees
    float aspect = 1;                // width over height
    float lowest = 0;                // the camera never hangs lower than this
    float margin = 0;                // world units kept free around the points
    float heightShare = 1;           // of the view's height, what the banner and buttons leave
};

// The camera's position looking straight down, with world z up the screen; with no points it
// hangs over the origin at the lowest height.
engine::Vector3 OverviewFrame(const std::vector<engine::Vector3>& points, const OverviewView& view);
