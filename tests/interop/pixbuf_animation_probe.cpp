// Loads an animation with gdk-pixbuf and prints what its loader saw, for the composers'
// interoperability tests: the size, then one line per step with the step's delay in
// milliseconds and the red, green and blue of its top-left pixel.
//   pixbuf_animation_probe FILE STEPS

#define GLIB_DISABLE_DEPRECATION_WARNINGS  // the iterator still takes a GTimeVal
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pixbuf_animation_probe FILE STEPS\n");
    return 2;
  }
  GError* error = nullptr;
  GdkPixbufAnimation* animation = gdk_pixbuf_animation_new_from_file(argv[1], &error);
  if (animation == nullptr) {
    std::fprintf(stderr, "%s\n", error != nullptr ? error->message : "cannot load");
    return 1;
  }
  std::printf("%d %d\n", gdk_pixbuf_animation_get_width(animation),
              gdk_pixbuf_animation_get_height(animation));
  GTimeVal now = {0, 0};
  GdkPixbufAnimationIter* iter = gdk_pixbuf_animation_get_iter(animation, &now);
  for (int step = 0, steps = std::atoi(argv[2]); step < steps; ++step) {
    GdkPixbuf* frame = gdk_pixbuf_animation_iter_get_pixbuf(iter);
    const guchar* pixel = gdk_pixbuf_read_pixels(frame);
    const int delay = gdk_pixbuf_animation_iter_get_delay_time(iter);
    std::printf("%d %02x%02x%02x\n", delay, pixel[0], pixel[1], pixel[2]);
    g_time_val_add(&now, static_cast<glong>(delay) * 1000);
    gdk_pixbuf_animation_iter_advance(iter, &now);
  }
  g_object_unref(iter);
  g_object_unref(animation);
  return 0;
}
