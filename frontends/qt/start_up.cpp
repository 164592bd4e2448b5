// Start-up checks made before QApplication exists: Qt aborts when it cannot open a display, and runs
// without a window at an absurd scale factor; the lesson instead says what is wrong in one line.
#include "frontends/qt/start_up.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace binding {

namespace {

constexpr double kSmallestFactor = 0.5;
constexpr double kLargestFactor = 8.0;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Every start-up failure line has the same shape: what is missing, then what to do, in both languages.
std::string FailureLine(const std::string& japanese, const std::string& english) {
  return "授業を開けません: " + japanese + " / Cannot open the lesson: " + english;
}

constexpr const char* kFromDesktopJa = "デスクトップにログインして、そのメニューから起動してください。";
constexpr const char* kFromDesktopEn = "Log in to a desktop and start it from its menu.";

// The names of the platform plugins this Qt can load, lower case, read from the plugins' metadata
// without loading them, in the folders Qt searches.
QStringList AvailablePlatforms() {
  QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
    folders << path + QStringLiteral("/platforms");
  }
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  QStringList names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
      for (const QJsonValue key : meta.value(QStringLiteral("Keys")).toArray()) names << key.toString().toLower();
    }
  }
  return names;
}

// Whether an X server answers at DISPLAY; the connection is closed again, Qt makes its own.
std::optional<std::string> WhyNoX11() {
  const std::string display = Env("DISPLAY");
  if (display.empty()) {
    return FailureLine(std::string("画面がありません（DISPLAY が設定されていません）。") + kFromDesktopJa,
                       std::string("there is no display (DISPLAY is not set). ") + kFromDesktopEn);
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (!failed) return std::nullopt;
  return FailureLine("画面 " + Quoted(display) + " につながりません（DISPLAY）。" + kFromDesktopJa,
                     "cannot connect to the display " + Quoted(display) + " (DISPLAY). " + kFromDesktopEn);
}

// Whether a Wayland compositor listens at WAYLAND_DISPLAY (by default wayland-0 in XDG_RUNTIME_DIR).
std::optional<std::string> WhyNoWayland() {
  if (!Env("WAYLAND_SOCKET").empty()) return std::nullopt;  // a socket handed over by the compositor
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  const std::string path = name.front() == '/' ? name : Env("XDG_RUNTIME_DIR") + "/" + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool listening = false;
  if (path.size() < sizeof(address.sun_path) && path.front() == '/') {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    listening = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (socket >= 0) ::close(socket);
  }
  if (listening) return std::nullopt;
  return FailureLine("Wayland の画面 " + Quoted(name) + " につながりません。" + kFromDesktopJa +
                         "（QT_QPA_PLATFORM を外すと X11 で開きます）",
                     "no Wayland compositor answers at " + Quoted(name) + ". " + kFromDesktopEn +
                         " (Without QT_QPA_PLATFORM it opens on X11.)");
}

std::optional<std::string> WhyNot(const std::string& platform, const QStringList& available) {
  if (!available.contains(QString::fromStdString(platform).toLower())) {
    return FailureLine("画面の種類 " + Quoted(platform) + " はこの Qt にありません（QT_QPA_PLATFORM）。" +
                           "QT_QPA_PLATFORM を外して起動してください。",
                       "this Qt has no display platform " + Quoted(platform) +
                           " (QT_QPA_PLATFORM). Start it without QT_QPA_PLATFORM.");
  }
  if (platform == "xcb") return WhyNoX11();
  if (platform.rfind("wayland", 0) == 0) return WhyNoWayland();
  return std::nullopt;  // offscreen, vnc and the others need nothing that can be checked beforehand
}

}  // namespace

std::optional<double> UsableScaleFactor(std::string_view text) {
  double factor = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(factor)) return std::nullopt;
  if (factor < kSmallestFactor || factor > kLargestFactor) return std::nullopt;
  return factor;
}

void DropUnusableScaleFactor() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  if (value == nullptr || UsableScaleFactor(value)) return;
  if (*value != '\0') {
    std::fprintf(stderr,
                 "QT_SCALE_FACTOR=%s は使えないので無視します（0.5 から 8 までの数にしてください）。 / "
                 "QT_SCALE_FACTOR=%s is ignored: use a number from 0.5 to 8.\n",
                 Quoted(value).c_str(), Quoted(value).c_str());
  }
  unsetenv("QT_SCALE_FACTOR");
}

std::vector<std::string> PlatformCandidates(std::string_view qpaPlatform, std::string_view sessionType,
                                            std::string_view desktop) {
  std::string list(qpaPlatform);
  if (list.empty()) {
    // Qt leaves a Wayland session on GNOME to X11, and prefers Wayland in other Wayland sessions.
    const bool gnome = desktop.find("gnome") != std::string_view::npos || desktop.find("GNOME") != std::string_view::npos;
    list = sessionType == "wayland" && !gnome ? "wayland" : "xcb";
  }
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from <= list.size()) {
    std::size_t to = list.find(';', from);
    if (to == std::string::npos) to = list.size();
    const std::string entry = list.substr(from, to - from);
    const std::string name = entry.substr(0, entry.find(':'));
    if (!name.empty()) names.push_back(name);
    from = to + 1;
  }
  return names;
}

std::optional<std::string> WhyNoDisplay() {
  const std::vector<std::string> candidates = PlatformCandidates(
      Env("QT_QPA_PLATFORM"), Env("XDG_SESSION_TYPE"), Env("XDG_CURRENT_DESKTOP") + ":" + Env("XDG_SESSION_DESKTOP"));
  const QStringList available = AvailablePlatforms();
  std::optional<std::string> first;
  for (const std::string& platform : candidates) {
    std::optional<std::string> why = WhyNot(platform, available);
    if (!why) return std::nullopt;
    if (!first) first = std::move(why);
  }
  return first;
}

void EndForNoDisplay(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's fatal message while it starts its platform means no window can open: the start-up line instead of an abort.
void EndOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    EndForNoDisplay(FailureLine(std::string("Qt が画面を開けませんでした。") + kFromDesktopJa,
                                std::string("Qt could not open a display. ") + kFromDesktopEn));
  }
  if (qtHandler) qtHandler(type, context, message);
}

}  // namespace

StartingQt::StartingQt() { qtHandler = qInstallMessageHandler(EndOnFatal); }

StartingQt::~StartingQt() { qInstallMessageHandler(qtHandler); }

}  // namespace binding
