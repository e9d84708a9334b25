#include "platform_start.h"

#include "platform_choice.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace tavrin {
namespace {

// A Qt message, with copies of the strings its context points to.
struct HeldMessage {
    QtMsgType type;
    std::optional<QByteArray> file, function, category;
    int line;
    QString text;
};

std::optional<QByteArray> copied(const char* text) {
    if (!text)
        return std::nullopt;
    return QByteArray(text);
}

const char* pointer(const std::optional<QByteArray>& text) {
    return text ? text->constData() : nullptr;
}

// Messages may come from Qt's threads too (the X11 event reader starts with the platform).
struct Watched {
    std::mutex mutex;
    std::string platforms;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};
Watched watched;

// The platforms in the order Qt tries them, without their arguments; Qt skips empty names.
std::vector<std::string> platformNames(const std::string& platforms) {
    std::vector<std::string> names;
    for (const QByteArray& entry : QByteArray::fromStdString(platforms).split(';'))
        if (const QByteArray name = entry.split(':').first(); !name.isEmpty())
            names.push_back(name.toStdString());
    return names;
}

// Qt warns in this category, with the name in quotes, about a platform it has no plug-in for.
// For one it has but cannot start (no display), it logs a milder "could not load" there.
bool qtHasNo(const std::vector<HeldMessage>& held, const std::string& platform) {
    const QByteArray quoted = '"' + QByteArray::fromStdString(platform).toLower() + '"';
    return std::any_of(held.begin(), held.end(), [&](const HeldMessage& message) {
        return message.type == QtWarningMsg && message.category == "qt.qpa.plugin" &&
               message.text.toUtf8().contains(quoted);
    });
}

// Why no platform started: the first unknown platform, if any, else no display.
std::string failure() {
    for (const std::string& platform : platformNames(watched.platforms))
        if (qtHasNo(watched.held, platform))
            return unknownPlatformMessage(platform);
    return noDisplayMessage;
}

// Whether the platform starts with the name, ignoring case as Qt does; so "wayland-egl" is
// Wayland too.
bool isPlatform(std::string_view platform, std::string_view name) {
    return QByteArray(platform.data(), qsizetype(platform.size()))
        .toLower()
        .startsWith(QByteArray(name.data(), qsizetype(name.size())));
}

// For a platform Qt has no plug-in for, alone or as the reason for a fallback.
std::string unknownPlatform(std::string_view platform) {
    return "Unbekannte grafische Plattform „" + std::string(platform) + "“";
}

// Qt logs "could not load" after giving up on a platform, so everything up to the last such
// line is about platforms that failed.
void dropWhatWasSaidOfFailedPlatforms(std::vector<HeldMessage>& held) {
    const auto last = std::find_if(held.rbegin(), held.rend(), [](const HeldMessage& message) {
        return message.category == "qt.qpa.plugin";
    });
    held.erase(held.begin(), last.base());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(watched.mutex);
    if (type == QtFatalMsg) { // Qt would abort once this returned
        std::fprintf(stderr, "%s\n", failure().c_str());
        std::_Exit(1);
    }
    watched.held.push_back({.type = type,
                            .file = copied(context.file),
                            .function = copied(context.function),
                            .category = copied(context.category),
                            .line = context.line,
                            .text = text});
}

} // namespace

PlatformStartWatch::PlatformStartWatch(std::string platforms) {
    watched.platforms = std::move(platforms);
    watched.previous = qInstallMessageHandler(holdMessage);
}

PlatformStartWatch::~PlatformStartWatch() { end(); }

void PlatformStartWatch::end() {
    if (!watching)
        return;
    watching = false;
    std::vector<HeldMessage> held;
    std::string platforms;
    {
        const std::lock_guard lock(watched.mutex);
        qInstallMessageHandler(watched.previous);
        held.swap(watched.held);
        platforms.swap(watched.platforms);
    }
    // The platforms before the started one failed: replace Qt's English messages about them
    // with one German line.
    const std::vector<std::string> names = platformNames(platforms);
    const std::string started = QGuiApplication::platformName().toStdString();
    const auto startedAt = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return QByteArray::fromStdString(name).compare(started, Qt::CaseInsensitive) == 0;
    });
    if (startedAt != names.begin() && startedAt != names.end()) {
        const std::string& failed = names.front();
        std::fprintf(stderr, "%s\n",
                     fallbackMessage(failed, started, qtHasNo(held, failed)).c_str());
        dropWhatWasSaidOfFailedPlatforms(held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(pointer(message.file), message.line,
                                         pointer(message.function), pointer(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

std::string unknownPlatformMessage(std::string_view platform) {
    return "Einheitenumrechner: " + unknownPlatform(platform) + ".";
}

std::string fallbackMessage(std::string_view failed, std::string_view started, bool unknown) {
    std::string reason;
    if (unknown)
        reason = unknownPlatform(failed);
    else if (isPlatform(failed, "xcb"))
        reason = "Keine Verbindung zur X-Anzeige „" + qgetenv("DISPLAY").toStdString() + "“";
    else if (isPlatform(failed, "wayland"))
        reason = "Keine Verbindung zum Wayland-Compositor „" +
                 qgetenv("WAYLAND_DISPLAY").toStdString() + "“";
    else
        reason = "Die grafische Plattform „" + std::string(failed) + "“ startet nicht";
    std::string shownOn = "„" + std::string(started) + "“";
    if (isPlatform(started, "xcb"))
        shownOn = "X11";
    else if (isPlatform(started, "wayland"))
        shownOn = "Wayland";
    return "Einheitenumrechner: " + reason + "; die Fenster öffnen sich unter " + shownOn + ".";
}

} // namespace tavrin
