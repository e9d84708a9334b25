// Annotations that only record what the windows said of their controls: what the tests check
// where the system's accessible objects do not answer with annotations (under Wine).
#pragma once

#include "accessibility.h"

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

namespace tavrin::win32 {

class RecordingAnnotations final : public AccessibleAnnotations {
public:
    struct Annotation {
        std::string name;        // UTF-8; empty: none given
        long role = 0;           // 0: none given
        std::string description; // UTF-8; empty: none given
        std::string value;       // UTF-8, the last one given
        int descriptions = 0;    // how many were given
        bool liveRegion = false;
    };

    void setName(HWND control, std::string_view name) override { annotated[control].name = name; }
    void setRole(HWND control, long role) override { annotated[control].role = role; }
    void setDescription(HWND control, std::string_view description) override {
        annotated[control].description = description;
        ++annotated[control].descriptions;
    }
    void setValue(HWND control, std::string_view value) override {
        annotated[control].value = value;
    }
    void makeLiveRegion(HWND control) override { annotated[control].liveRegion = true; }
    void forget(HWND window) override {
        std::erase_if(annotated, [window](const auto& entry) {
            return entry.first == window || IsChild(window, entry.first);
        });
    }

    // What is annotated of the control; none where nothing is.
    const Annotation* of(HWND control) const {
        const auto found = annotated.find(control);
        return found == annotated.end() ? nullptr : &found->second;
    }

    std::map<HWND, Annotation> annotated;
};

} // namespace tavrin::win32
