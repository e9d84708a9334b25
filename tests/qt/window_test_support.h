// Finding the windows' controls by their object names, as assistive tools find them.
#pragma once

#include <QTest>
#include <QWidget>

namespace tavrin {

template <typename Control> Control* control(const QWidget* window, const char* name) {
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return found;
}

} // namespace tavrin
