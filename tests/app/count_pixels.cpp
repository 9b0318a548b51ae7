// Counts the pixels of one colour in a window as the X server shows it, for the tests that drive
// the real program: count_pixels WINDOW_ID RRGGBB (the window's id as xdotool prints it, the
// colour in hex). Prints the count.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: count_pixels WINDOW_ID RRGGBB\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const unsigned long wanted = std::strtoul(argv[2], nullptr, 16);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0) return 2;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return 2;
  long count = 0;
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // A 24-bit display: red, green and blue in the masks the server gives.
      const unsigned long red = (pixel & image->red_mask) >> 16;
      const unsigned long green = (pixel & image->green_mask) >> 8;
      const unsigned long blue = pixel & image->blue_mask;
      if (((red << 16) | (green << 8) | blue) == wanted) ++count;
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  std::printf("%ld\n", count);
  return 0;
}
