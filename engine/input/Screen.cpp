/*
 * Keeps the screen's size and density in three process-wide variables that Set overwrites
 * together, unchecked and without notifying anyone.
 */
#include "engine/input/Screen.h"

namespace engine {

namespace {
int gWidth = 1920;
int gHeight = 1080;
float gDpi = 0.0f;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
float Screen::dpi() {
    return gDpi;
}

void Screen::Set(int width, int height, float dpi) {
    gWidth = width;
    gHeight = height;
    gDpi = dpi;
}

}  // namespace engine
