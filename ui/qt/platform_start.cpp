#include "platform_start.h"

#include "platform_choice.h"

#include <QByteArrayList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace tavrin {
namespace {

// A message as Qt gave it, with copies of what its context points to.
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

// Messages may come from Qt's threads too (its X11 event reader starts with the platform).
struct Watched {
    std::mutex mutex;
    std::string platforms;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};
Watched watched;

// Qt reports a platform it has no plug-in for as a warning of this category, naming it in
// quotes; for one it has but cannot start (no display), the same category says less urgently
// that it could not load it.
bool qtHasNo(const std::string& platform) {
    const QByteArray quoted = '"' + QByteArray::fromStdString(platform).toLower() + '"';
    for (const HeldMessage& message : watched.held)
        if (message.type == QtWarningMsg && message.category == "qt.qpa.plugin" &&
            message.text.toUtf8().contains(quoted))
            return true;
    return false;
}

// Why Qt could start none of the platforms: the first it does not have, if any, else no display.
std::string failure() {
    for (const QByteArray& entry : QByteArray::fromStdString(watched.platforms).split(';')) {
        const std::string platform = entry.split(':').first().toStdString();
        if (!platform.empty() && qtHasNo(platform))
            return unknownPlatformMessage(platform);
    }
    return noDisplayMessage;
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
    {
        const std::lock_guard lock(watched.mutex);
        qInstallMessageHandler(watched.previous);
        held.swap(watched.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(pointer(message.file), message.line,
                                         pointer(message.function), pointer(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

std::string unknownPlatformMessage(std::string_view platform) {
    return "Einheitenumrechner: Unbekannte grafische Plattform „" + std::string(platform) + "“.";
}

} // namespace tavrin
