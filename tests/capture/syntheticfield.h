#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

// Frames as a cheap microscope camera makes them: a scene under an illumination that
// falls off towards the corners (vignetting), with Gaussian sensor noise that is new
// in every frame, quantised to 8 bits. For the tests and benchmarks of the picture
// aids; each function is deterministic for a given random generator.
struct SyntheticField
{
    // The illumination, CV_32FC3: 1 at the centre, falling with the squared distance to
    // cornerRatio at the corners; channelTilt makes blue fall that much faster and red
    // that much slower than green (a colour shading).
    static cv::Mat illumination(const cv::Size &size, double cornerRatio, double channelTilt = 0.0)
    {
        cv::Mat light(size, CV_32FC3);
        const double cx = (size.width - 1) / 2.0, cy = (size.height - 1) / 2.0;
        const double farthest = cx * cx + cy * cy;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const double r2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / farthest;
                const double fall[3] = {1.0 - cornerRatio + channelTilt, 1.0 - cornerRatio,
                                        1.0 - cornerRatio - channelTilt};
                cv::Vec3f &pixel = light.at<cv::Vec3f>(y, x);
                for (int c = 0; c < 3; ++c)
                    pixel[c] = float(1.0 - fall[c] * r2);
            }
        }
        return light;
    }

    // A detailed scene, CV_32FC3 levels: cells of many sizes and contrasts on a tinted
    // background, like a stained specimen.
    static cv::Mat specimen(const cv::Size &size, uint64_t seed = 7)
    {
        cv::RNG rng(seed);
        cv::Mat scene(size, CV_8UC3, cv::Scalar(200, 185, 210));
        const int cells = size.area() / 1200 + 20;
        for (int i = 0; i < cells; ++i) {
            const cv::Point centre(rng.uniform(0, size.width), rng.uniform(0, size.height));
            const int radius = rng.uniform(3, std::max(4, size.width / 25));
            const cv::Scalar colour(rng.uniform(40, 200), rng.uniform(20, 160), rng.uniform(60, 220));
            cv::circle(scene, centre, radius, colour, rng.uniform(0, 2) ? cv::FILLED : 2, cv::LINE_AA);
        }
        cv::Mat levels;
        scene.convertTo(levels, CV_32FC3);
        return levels;
    }

    // An evenly coloured scene of level, CV_32FC3: what a blank slide shows.
    static cv::Mat blank(const cv::Size &size, double level)
    {
        return cv::Mat(size, CV_32FC3, cv::Scalar::all(level));
    }

    // One camera frame of scene under light: scene times light plus new noise of
    // noiseSigma levels, rounded and clipped to 8-bit BGR.
    static cv::Mat frame(const cv::Mat &scene, const cv::Mat &light, double noiseSigma, cv::RNG &rng)
    {
        cv::Mat lit = scene.mul(light);
        if (noiseSigma > 0.0) {
            cv::Mat noise(scene.size(), CV_32FC3);
            rng.fill(noise, cv::RNG::NORMAL, 0.0, noiseSigma);
            lit += noise;
        }
        cv::Mat result;
        lit.convertTo(result, CV_8UC3);
        return result;
    }

    // The standard deviation of picture's difference from the noiseless scene.
    static double noiseOf(const cv::Mat &picture, const cv::Mat &scene)
    {
        cv::Mat levels, difference;
        picture.convertTo(levels, CV_32FC3);
        cv::subtract(levels, scene, difference);
        cv::Scalar mean, deviation;
        cv::meanStdDev(difference.reshape(1), mean, deviation);
        return deviation[0];
    }

    // The mean luma of the four corner patches over that of the centre patch; each patch
    // is a square of a twentieth of the shorter side.
    static double cornerToCentre(const cv::Mat &frame)
    {
        cv::Mat grey;
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
        const int side = std::max(2, std::min(frame.cols, frame.rows) / 20);
        const int right = frame.cols - side, bottom = frame.rows - side;
        double corners = 0.0;
        for (const cv::Point &corner : {cv::Point(0, 0), cv::Point(right, 0), cv::Point(0, bottom),
                                        cv::Point(right, bottom)})
            corners += cv::mean(grey(cv::Rect(corner, cv::Size(side, side))))[0];
        const cv::Rect centre((frame.cols - side) / 2, (frame.rows - side) / 2, side, side);
        return corners / 4.0 / cv::mean(grey(centre))[0];
    }
};
