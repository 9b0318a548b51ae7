#pragma once

#include <QImage>

#include "picture/pixel_image.h"

namespace tilewright {

// The picture's pixels in red, green and blue, one pixel for one pixel, as the screen takes them
// without converting again at every paint. `into` is reused when it has the picture's size, so
// that a picture redrawn at the same size costs no new memory. An image that is not well formed
// gives a null image.
void ToScreenImage(const picture::PixelImage& image, QImage& into);

}  // namespace tilewright
