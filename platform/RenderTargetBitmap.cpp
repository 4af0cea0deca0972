#include "platform/RenderTargetBitmap.h"

#include <gtk/gtk.h>

#include <bit>
#include <memory>
#include <stdexcept>

#include "platform/Worker.h"

namespace platform {
namespace {

constexpr guint drawDeadlineMilliseconds = 3000;

struct Render {
  GtkWidget* widget;
  GdkFrameClock* clock;
  std::function<void(AsyncResult<BitmapPixels>)> done;
  gulong painted = 0;
  guint deadline = 0;

  ~Render() {
    g_object_unref(clock);
    g_object_unref(widget);
  }
};

// Cairo's 32-bit pixels are blue, green, red, alpha in memory on little-endian machines.
static_assert(std::endian::native == std::endian::little, "pixel bytes are read in little-endian order");

// The tree is drawn with cairo straight into the pixels' own memory, whatever
// renders the window: every kind of node can be drawn so, and reading a
// renderer's texture back (gdk_texture_download) converts each pixel and
// costs several times as much on the UI thread.
BitmapPixels capture(GtkWidget* widget) {
  const int width = gtk_widget_get_width(widget);
  const int height = gtk_widget_get_height(widget);
  if (width <= 0 || height <= 0) throw std::runtime_error("The element has no size.");
  const int scale = gtk_widget_get_scale_factor(widget);

  GdkPaintable* paintable = gtk_widget_paintable_new(widget);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gtk_snapshot_scale(snapshot, float(scale), float(scale));
  gdk_paintable_snapshot(paintable, GDK_SNAPSHOT(snapshot), width, height);
  g_object_unref(paintable);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  if (!node) throw std::runtime_error("The element draws nothing.");

  BitmapPixels pixels;
  pixels.PixelWidth = width * scale;
  pixels.PixelHeight = height * scale;
  pixels.Bytes.resize(std::size_t(pixels.PixelWidth) * std::size_t(pixels.PixelHeight) * 4);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      pixels.Bytes.data(), CAIRO_FORMAT_ARGB32, pixels.PixelWidth, pixels.PixelHeight, pixels.PixelWidth * 4);
  cairo_t* cairo = cairo_create(surface);
  gsk_render_node_draw(node, cairo);
  cairo_destroy(cairo);
  gsk_render_node_unref(node);
  cairo_surface_finish(surface);
  const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!drawn) throw std::runtime_error("The element could not be drawn.");
  return pixels;
}

void finish(Render* render, AsyncResult<BitmapPixels> result) {
  std::unique_ptr<Render> owned(render);
  g_signal_handler_disconnect(render->clock, render->painted);
  if (render->deadline) g_source_remove(render->deadline);
  // Not from inside the frame: the caller may change what is shown.
  auto shared = std::make_shared<AsyncResult<BitmapPixels>>(std::move(result));
  postToUiThread([done = std::move(render->done), shared] { done(std::move(*shared)); });
}

// After a frame has been laid out and drawn, the tree's allocations and
// drawings are those of the current state.
void onAfterPaint(GdkFrameClock*, gpointer data) {
  auto* render = static_cast<Render*>(data);
  finish(render, AsyncResult<BitmapPixels>::of([&] { return capture(render->widget); }));
}

gboolean onDeadline(gpointer data) {
  auto* render = static_cast<Render*>(data);
  render->deadline = 0;
  finish(render, AsyncResult<BitmapPixels>::failure(
                     std::make_exception_ptr(std::runtime_error("The element was not drawn in time."))));
  return G_SOURCE_REMOVE;
}

}  // namespace

void RenderTargetBitmap::RenderAsync(Element element, std::function<void(AsyncResult<BitmapPixels>)> done) {
  GtkWidget* widget = element.widget();
  GdkFrameClock* clock = widget && gtk_widget_get_mapped(widget) ? gtk_widget_get_frame_clock(widget) : nullptr;
  if (!clock) {
    postToUiThread([done = std::move(done)] {
      done(AsyncResult<BitmapPixels>::failure(
          std::make_exception_ptr(std::runtime_error("The element is not on screen."))));
    });
    return;
  }
  auto* render = new Render{GTK_WIDGET(g_object_ref(widget)), GDK_FRAME_CLOCK(g_object_ref(clock)), std::move(done)};
  render->painted = g_signal_connect(clock, "after-paint", G_CALLBACK(onAfterPaint), render);
  render->deadline = g_timeout_add(drawDeadlineMilliseconds, onDeadline, render);
  gtk_widget_queue_draw(widget);
}

}  // namespace platform
