#include "chrome/Screenshot.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "chrome/LocalClock.h"
#include "chrome/SnapshotName.h"
#include "platform/Dialogs.h"
#include "platform/DisplayInformation.h"
#include "platform/FileSavePicker.h"
#include "platform/KnownFolders.h"
#include "platform/PngEncoder.h"
#include "platform/RenderTargetBitmap.h"
#include "platform/ResourceLoader.h"
#include "platform/Text.h"

namespace Velunar {
namespace {

const std::string failedToShare = "Failed to share";
const std::string sharesFolder = "Orvalis shares";

using Pixels = std::shared_ptr<const platform::BitmapPixels>;

// What a run shows on the page: every way a run ends collapses the marks.
struct Marks {
  std::function<void()> collapse;
  std::function<void(std::string)> saved;
};

// The run ends with the message; the marks are already down while it shows.
void fail(const Marks& marks) {
  marks.collapse();
  platform::showMessage(failedToShare, {}, marks.collapse);
}

void write(const Pixels& pixels, platform::StorageFile file, const Marks& marks) {
  const platform::DisplayInformation display = platform::DisplayInformation::GetForCurrentView();
  const std::string fileName = std::filesystem::path(file.Path()).filename().string();
  platform::PngEncoder::encodeToFileAsync(pixels, display.LogicalDpi(), display.LogicalDpi(), std::move(file),
                                          [marks, fileName](platform::AsyncResult<void> written) {
                                            try {
                                              written.get();
                                              marks.saved(fileName);
                                            } catch (...) {
                                              fail(marks);
                                            }
                                          });
}

void askWhereToSave(const Pixels& pixels, const Marks& marks) {
  platform::FileSavePicker picker;
  picker.setTitle(platform::ResourceLoader().GetString("Save screenshot"));
  picker.setSuggestedStartLocation(platform::KnownFolders::DocumentsLibrary());
  picker.addFileTypeChoice("PNG File", {".png"});
  picker.setSuggestedFileName(snapshotName(LocalClock::now()));
  picker.PickSaveFileAsync([pixels, marks](platform::AsyncResult<std::optional<platform::StorageFile>> picked) {
    try {
      std::optional<platform::StorageFile> file = picked.get();
      if (file)
        write(pixels, std::move(*file), marks);
      else
        marks.collapse();  // cancelled: nothing written, nothing said
    } catch (...) {
      fail(marks);
    }
  });
}

// The folder is made ready before the dialog, so a pictures folder that
// cannot be reached ends the run without one.
void prepareSharesFolder(const Pixels& pixels, const Marks& marks) {
  platform::KnownFolders::PicturesLibrary().CreateFolderAsync(
      sharesFolder, [pixels, marks](platform::AsyncResult<platform::StorageFolder> folder) {
        try {
          folder.get();
          askWhereToSave(pixels, marks);
        } catch (...) {
          fail(marks);
        }
      });
}

}  // namespace

void Screenshot::takeScreenshot() {
  if (!area_ || !waterMark_) return;
  const Marks marks{platform::whileHeld<>(shown_, [this] { collapseMarks(); }),
                    platform::whileHeld<std::string>(shown_, [this](const std::string& name) { tellSaved(name); })};
  try {
    showMarks();
    platform::RenderTargetBitmap::RenderAsync(area_, [marks](platform::AsyncResult<platform::BitmapPixels> rendered) {
      // The picture is taken (or not): the live page looks as before.
      marks.collapse();
      try {
        prepareSharesFolder(std::make_shared<const platform::BitmapPixels>(std::move(rendered.get())), marks);
      } catch (...) {
        fail(marks);
      }
    });
  } catch (...) {
    fail(marks);
  }
}

void Screenshot::showMarks() {
  if (cover_) cover_.setVisibility(platform::Visibility::Visible);
  waterMark_.setVisibility(platform::Visibility::Visible);
}

void Screenshot::collapseMarks() {
  waterMark_.setVisibility(platform::Visibility::Collapsed);
  if (cover_) cover_.setVisibility(platform::Visibility::Collapsed);
}

// The run ends well: the marks are down and the page says where the picture went.
void Screenshot::tellSaved(const std::string& fileName) {
  collapseMarks();
  notices_.show(platform::fillIn(platform::ResourceLoader().GetString("Screenshot saved as {0}"), {fileName}));
}

}  // namespace Velunar
