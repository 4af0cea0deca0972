#include "chrome/Screenshot.h"

#include <cairomm/context.h>
#include <gdkmm/pixbuf.h>
#include <glib/gi18n-lib.h>

#include <bit>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "chrome/LocalClock.h"
#include "chrome/PngSaveDialog.h"
#include "chrome/SnapshotName.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/WorkerPool.h"

namespace Velunar {
namespace {

const std::string failedToShare = "Failed to share";
const std::string sharesFolder = "Orvalis shares";
constexpr guint drawDeadlineMilliseconds = 3000;

struct Shot {
  Cairo::RefPtr<Cairo::ImageSurface> picture;
  int dpi;  // 96 at the desktop's normal scale
};

// What a run shows on the page: every way a run ends collapses the marks.
struct Marks {
  std::function<void()> collapse;
  std::function<void(std::string)> saved;
};

// The run ends with the message; the marks are already down while it shows.
void fail(const Marks& marks, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    g_warning("The screenshot was not saved: %s", e.what());
  } catch (...) {
    g_warning("The screenshot was not saved");
  }
  marks.collapse();
  platform::showMessage(failedToShare, {}, marks.collapse);
}

// The widget as last laid out and drawn.
Cairo::RefPtr<Cairo::ImageSurface> render(GtkWidget* widget) {
  const int width = gtk_widget_get_width(widget);
  const int height = gtk_widget_get_height(widget);
  if (width <= 0 || height <= 0) throw std::runtime_error("The area has no size.");
  const int scale = gtk_widget_get_scale_factor(widget);

  GdkPaintable* paintable = gtk_widget_paintable_new(widget);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gtk_snapshot_scale(snapshot, float(scale), float(scale));
  gdk_paintable_snapshot(paintable, GDK_SNAPSHOT(snapshot), width, height);
  g_object_unref(paintable);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  if (!node) throw std::runtime_error("The area draws nothing.");
  // Drawn with cairo into memory whatever renders the window, and converted
  // later on a worker: reading a GL renderer's texture back, or converting
  // here, costs several times as much on the UI thread.
  auto picture = Cairo::ImageSurface::create(Cairo::Surface::Format::ARGB32, width * scale, height * scale);
  gsk_render_node_draw(node, Cairo::Context::create(picture)->cobj());
  gsk_render_node_unref(node);
  picture->flush();
  if (cairo_surface_status(picture->cobj()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("The area could not be drawn.");
  return picture;
}

struct Drawing {
  GtkWidget* widget;
  GdkFrameClock* clock;
  std::function<void(Screenshot::Picture)> done;
  gulong painted = 0;
  guint deadline = 0;

  ~Drawing() {
    g_signal_handler_disconnect(clock, painted);
    if (deadline) g_source_remove(deadline);
    g_object_unref(clock);
    g_object_unref(widget);
  }
};

void finish(Drawing* drawing, Screenshot::Picture result) {
  std::unique_ptr<Drawing> owned(drawing);
  // Not from inside the frame: the caller changes what is shown.
  auto shared = std::make_shared<Screenshot::Picture>(std::move(result));
  platform::postToUiThread([done = std::move(drawing->done), shared] { done(std::move(*shared)); });
}

void onAfterPaint(GdkFrameClock*, gpointer data) {
  auto* drawing = static_cast<Drawing*>(data);
  finish(drawing, Screenshot::Picture::of([&] { return render(drawing->widget); }));
}

gboolean onDeadline(gpointer data) {
  auto* drawing = static_cast<Drawing*>(data);
  drawing->deadline = 0;
  finish(drawing, Screenshot::Picture::failure(
                      std::make_exception_ptr(std::runtime_error("The area was not drawn in time."))));
  return G_SOURCE_REMOVE;
}

// Encoding and writing happen away from the UI thread.
void write(const Shot& shot, const std::string& path, const Marks& marks) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  platform::runOnWorker<void>([shot, path] { platform::replaceContents(path, Screenshot::png(shot.picture, shot.dpi)); },
                              [marks, fileName](platform::AsyncResult<void> written) {
                                try {
                                  written.get();
                                  marks.saved(fileName);
                                } catch (...) {
                                  fail(marks, std::current_exception());
                                }
                              });
}

// The folder is made ready before the dialog, so a pictures folder that
// cannot be reached ends the run without one.
void save(const Shot& shot, const Marks& marks) {
  const std::string shares = platform::picturesFolder() + "/" + sharesFolder;
  if (g_mkdir_with_parents(shares.c_str(), 0777) != 0)
    throw std::runtime_error("Cannot make the folder " + shares + ": " + g_strerror(errno));
  askWhereToSavePng(_("Save screenshot"), platform::documentsFolder(),
                    snapshotName(LocalClock::now()), [shot, marks](PngSaveAnswer picked) {
                      try {
                        if (const std::optional<std::string> path = picked.get())
                          write(shot, *path, marks);
                        else
                          marks.collapse();  // cancelled: nothing written, nothing said
                      } catch (...) {
                        fail(marks, std::current_exception());
                      }
                    });
}

}  // namespace

void Screenshot::pictureWhenDrawn(GtkWidget* widget, std::function<void(Picture)> done) {
  GdkFrameClock* clock = gtk_widget_get_mapped(widget) ? gtk_widget_get_frame_clock(widget) : nullptr;
  if (!clock) {
    const Picture failure = Picture::failure(std::make_exception_ptr(std::runtime_error("The area is not on screen.")));
    return platform::postToUiThread([done = std::move(done), failure] { done(failure); });
  }
  auto* drawing = new Drawing{GTK_WIDGET(g_object_ref(widget)), GDK_FRAME_CLOCK(g_object_ref(clock)), std::move(done)};
  drawing->painted = g_signal_connect(clock, "after-paint", G_CALLBACK(onAfterPaint), drawing);
  drawing->deadline = g_timeout_add(drawDeadlineMilliseconds, onDeadline, drawing);
  gtk_widget_queue_draw(widget);
}

std::string Screenshot::png(const Cairo::RefPtr<Cairo::ImageSurface>& picture, int dpi) {
  // Cairo's pixels are premultiplied blue, green, red, alpha in memory (on
  // little-endian machines); the file ignores alpha, as if the picture lay on black.
  static_assert(std::endian::native == std::endian::little);
  const int width = picture->get_width();
  const int height = picture->get_height();
  auto opaque = Gdk::Pixbuf::create(Gdk::Colorspace::RGB, false, 8, width, height);
  for (int y = 0; y < height; ++y) {
    const unsigned char* from = picture->get_data() + std::size_t(y) * std::size_t(picture->get_stride());
    guint8* to = opaque->get_pixels() + std::size_t(y) * std::size_t(opaque->get_rowstride());
    for (int x = 0; x < width; ++x, from += 4, to += 3) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  const std::string dots = std::to_string(dpi);
  gchar* bytes = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(opaque->gobj(), &bytes, &size, "png", &error, "x-dpi", dots.c_str(), "y-dpi",
                                 dots.c_str(), nullptr)) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("Cannot encode the PNG image: " + message);
  }
  std::string result(bytes, size);
  g_free(bytes);
  return result;
}

void Screenshot::takeScreenshot() {
  const Marks marks{platform::whileHeld<>(shown_, [this] { collapseMarks(); }),
                    platform::whileHeld<std::string>(shown_, [this](const std::string& name) { tellSaved(name); })};
  try {
    showMarks();
    GtkWidget* area = area_.gobj();
    pictureWhenDrawn(area, [marks, dpi = 96 * gtk_widget_get_scale_factor(area)](Picture picture) {
      // The picture is taken (or not): the live page looks as before.
      marks.collapse();
      try {
        save(Shot{picture.get(), dpi}, marks);
      } catch (...) {
        fail(marks, std::current_exception());
      }
    });
  } catch (...) {
    fail(marks, std::current_exception());
  }
}

void Screenshot::showMarks() {
  cover_.set_visible(true);
  waterMark_.set_visible(true);
}

void Screenshot::collapseMarks() {
  waterMark_.set_visible(false);
  cover_.set_visible(false);
}

// The run ends well: the marks are down and the page says where the picture went.
void Screenshot::tellSaved(const std::string& fileName) {
  collapseMarks();
  toasts_.show(platform::fillIn(_("Screenshot saved as {0}"), {fileName}));
}

}  // namespace Velunar
