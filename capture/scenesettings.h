#pragma once

#include <cstdint>
#include <string>

// What a virtual microscope shows: the specimen, its depth, the stage it lies on,
// the illumination and the sensor's noise. Filled from a V4L2 test camera's
// description or from the demo's options, and turned into pictures by
// MicroscopeScene. Plain C++ without Qt or OpenCV.
struct SceneSettings
{
    enum class Picture {
        Smooth,  // the smooth drifting slide drawn at each frame size (the oldest test picture)
        Painted, // the detailed stained section SpecimenPainter paints, with its depth map
        File,    // a picture file (pictureFile), with a depth map file when depthFile is set
        Blank    // an empty slide: evenly lit glass
    };

    Picture picture = Picture::Smooth;
    std::string pictureFile; // File: the picture
    std::string depthFile;   // File: its depth map (8-bit grey), empty when it has none
    // The picture's depth map decides what is sharp at each focus; without it the
    // specimen is flat and focus changes nothing.
    bool depth = false;
    // The slide lies on a stage this many fields wide (and as many high as the
    // picture's shape gives), with a field of bare glass beyond every edge; 0: no stage.
    int stageFields = 0;
    // Brightness of the illumination in a corner of the field, relative to its centre.
    double vignetting = 1.0;
    // Sensor noise: its standard deviation at mid grey, in 8-bit levels (shot noise
    // growing with the square root of the signal, plus read noise); 0: none.
    double noise = 0.0;
    // Without a stage or depth, the slide drifts slowly along a figure of eight.
    bool drift = true;
    // Seeds the painted specimen and the noise.
    uint64_t seed = 0x6366;
};
