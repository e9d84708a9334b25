// The annotations given to Windows' annotation service (Dynamic Annotation), which answers for
// the controls in their place.
#pragma once

#include "accessibility.h"
#include "com_apartment.h"

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <vector>

namespace tavrin::win32 {

class DynamicAnnotations final : public AccessibleAnnotations {
public:
    DynamicAnnotations() = default;
    ~DynamicAnnotations() override;
    DynamicAnnotations(const DynamicAnnotations&) = delete;
    DynamicAnnotations& operator=(const DynamicAnnotations&) = delete;

    void setName(HWND control, std::string_view name) override;
    void setRole(HWND control, long role) override;
    void setDescription(HWND control, std::string_view description) override;
    void setValue(HWND control, std::string_view value) override;
    void makeLiveRegion(HWND control) override;
    void forget(HWND window) override;

private:
    // The service, started with the first annotation: COM, whose loading would delay the
    // program's start, is needed only once a window is on the screen. Null where the service
    // is not there: the controls then keep their own names and roles.
    IAccPropServices* service();
    void setText(HWND control, MSAAPROPID property, std::string_view text);
    void setNumber(HWND control, MSAAPROPID property, long number);
    void remember(HWND control);

    std::optional<ComApartment> apartment; // made before the service, gone after it
    IAccPropServices* services = nullptr;
    bool started = false;
    std::vector<HWND> annotated; // each once
};

} // namespace tavrin::win32
