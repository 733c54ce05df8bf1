#pragma once

#include <string>
#include <vector>

// The pictures that a scene decoded in its first frames on screen, remembered in the cache folder from one run to the
// next, so that a later run can decode them on other threads before the scene comes: when it is asked to load, or
// earlier, when the game knows that it will be next.
namespace ScenePictures {

// Starts decoding, side by side on other threads, the pictures that the scene decoded as it first showed the last
// time; those that the device holds already, or that no longer exist, are passed over. Only once a run for each scene.
void Prefetch(const std::string& scene);
// What is remembered for the scene, in the order that its pictures were made.
std::vector<std::string> Remembered(const std::string& scene);

} // namespace ScenePictures
