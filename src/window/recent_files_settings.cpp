/*
 * Keeps the recent-files list in QSettings as an array named RecentFiles, with one Path value per
 * entry. Load reads the entries back in order, and Save replaces the whole array and flushes it.
 * The two factories differ only in where their QSettings writes: the per-user location under the
 * program's name, or an INI file the caller names.
 */
#include "window/recent_files_settings.h"

#include <QSettings>

namespace tilewright {
namespace {

// These group and key names are the stored format; with other names, lists saved earlier would not
// be read.
const QString kList = QStringLiteral("RecentFiles");
const QString kPath = QStringLiteral("Path");

// A path is kept as the system's own bytes: a name that is not UTF-8 comes back as it was.
QByteArray Bytes(const std::filesystem::path& file) {
  const std::string& native = file.native();
  return QByteArray(native.data(), static_cast<qsizetype>(native.size()));
}

std::filesystem::path PathOf(const QByteArray& bytes) {
  // Gives back, byte for byte, what Bytes stored, with no decoding either way.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class SettingsStore final : public RecentFilesStore {
 public:
  explicit SettingsStore(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

  std::vector<std::filesystem::path> Load() override {
    std::vector<std::filesystem::path> files;
    // beginReadArray returns the stored count; with no list saved it is 0, and Load returns an
    // empty vector.
    const int count = settings_->beginReadArray(kList);
    for (int i = 0; i < count; ++i) {
      settings_->setArrayIndex(i);
      files.push_back(PathOf(settings_->value(kPath).toByteArray()));
    }
    settings_->endArray();
    return files;
  }

  void Save(const std::vector<std::filesystem::path>& files) override {
    // Removing the group first drops entries from a longer list saved earlier; otherwise those
    // past the new count would stay in the file.
    settings_->remove(kList);
    settings_->beginWriteArray(kList, static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
      settings_->setArrayIndex(static_cast<int>(i));
      settings_->setValue(kPath, Bytes(files[i]));
    }
    settings_->endArray();
    // Written now: another run started meanwhile finds the list as it is.
    settings_->sync();
  }

 private:
  // Each store owns its QSettings; the factories hand out shared_ptr, so several holders can share
  // one store.
  std::unique_ptr<QSettings> settings_;
};

}  // namespace

std::shared_ptr<RecentFilesStore> UserSettingsRecentFiles() {
  return std::make_shared<SettingsStore>(
      std::make_unique<QSettings>(QStringLiteral("Tilewright"), QStringLiteral("Tilewright")));
}

std::shared_ptr<RecentFilesStore> RecentFilesIn(const QString& settingsFile) {
  return std::make_shared<SettingsStore>(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
}

}  // namespace tilewright
