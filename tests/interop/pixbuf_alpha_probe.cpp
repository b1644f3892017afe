// Loads a picture with gdk-pixbuf and writes its alpha as a binary PGM picture on standard
// output, every pixel 255 when the loader gave no alpha channel, for the readers'
// interoperability tests (netpbm, which reads their colours, drops alpha).
//   pixbuf_alpha_probe FILE

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pixbuf_alpha_probe FILE\n");
    return 2;
  }
  GError* error = nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(argv[1], &error);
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
  std::printf("P5\n%d %d\n255\n", width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::putchar(alpha ? pixels[y * stride + x * channels + channels - 1] : 255);
    }
  }
  g_object_unref(picture);
  return 0;
}
