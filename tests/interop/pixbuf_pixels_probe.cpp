// Loads a still picture with gdk-pixbuf and prints its pixels as the loader gives them, for the
// readers' and writers' interoperability tests. By default: the width and height, then one line
// per row (top first) of eight hexadecimal digits per pixel, red, green, blue and alpha. With
// --alpha-pgm: the alpha alone as a binary PGM picture (netpbm, which reads the colours, drops
// alpha). An opaque loader's alpha is 255 either way.
//   pixbuf_pixels_probe [--alpha-pgm] FILE

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool alphaPgm = argc == 3 && std::strcmp(argv[1], "--alpha-pgm") == 0;
  if (argc != 2 && !alphaPgm) {
    std::fprintf(stderr, "usage: pixbuf_pixels_probe [--alpha-pgm] FILE\n");
    return 2;
  }
  GError* error = nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(argv[argc - 1], &error);
  if (picture == nullptr) {
    std::fprintf(stderr, "%s\n", error != nullptr ? error->message : "cannot load");
    return 1;
  }
  const int width = gdk_pixbuf_get_width(picture);
  const int height = gdk_pixbuf_get_height(picture);
  const int channels = gdk_pixbuf_get_n_channels(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture);
  const bool alpha = gdk_pixbuf_get_has_alpha(picture);
  const guchar* pixels = gdk_pixbuf_read_pixels(picture);
  std::printf(alphaPgm ? "P5\n%d %d\n255\n" : "%d %d\n", width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      const guchar a = alpha ? p[channels - 1] : 0xFF;
      if (alphaPgm) {
        std::putchar(a);
      } else {
        std::printf("%02x%02x%02x%02x", p[0], p[1], p[2], a);
      }
    }
    if (!alphaPgm) std::printf("\n");
  }
  g_object_unref(picture);
  return 0;
}
