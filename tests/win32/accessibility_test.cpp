// What the windows tell assistive technology of their controls, as they annotate them, and
// what it sees of them through Active Accessibility.
#include "dynamic_annotations.h"
#include "form1_description.h"
#include "uberf.h"
#include "uberf_description.h"
#include "uberf_scenario_runs.h"
#include "under_wine.h"
#include "window_test_support.h"

#include <oleacc.h>

#include <algorithm>
#include <optional>

namespace tavrin::win32 {
namespace {

// The object itself, as the accessibility calls name it, and not one of its children.
VARIANT itself() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The text a property call gave, freed; empty where the call failed or gave none.
std::wstring takeText(HRESULT result, BSTR text) {
    std::wstring taken;
    if (SUCCEEDED(result) && text)
        taken.assign(text, SysStringLen(text));
    SysFreeString(text);
    return taken;
}

struct Accessible {
    IAccessible* object = nullptr;
    explicit Accessible(HWND window) {
        AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&object));
    }
    ~Accessible() {
        if (object)
            object->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    std::wstring name() const {
        BSTR text = nullptr;
        const HRESULT result = object->get_accName(itself(), &text);
        return takeText(result, text);
    }
    std::wstring value() const {
        BSTR text = nullptr;
        const HRESULT result = object->get_accValue(itself(), &text);
        return takeText(result, text);
    }
    long role() const {
        VARIANT role{};
        if (FAILED(object->get_accRole(itself(), &role)) || role.vt != VT_I4)
            return -1;
        return role.lVal;
    }
};

// The windows annotate through Windows' own service, and are asked through Windows' own
// accessible objects.
class AccessibilityTest : public Form1Fixture {
protected:
    AccessibleAnnotations& givenAnnotations() override { return service; }

    DynamicAnnotations service;
};

// What the windows said of their controls, as the recording annotations kept it.
class AnnotationTest : public Form1Fixture {
protected:
    Uberf* openAbout() {
        SendMessageW(control(form1::Command1), BM_CLICK, 0, 0);
        pump();
        return form->aboutWindow();
    }
};

// What the rows have the window tell assistive technology of a control: a name where it has no
// caption of its own (a label's or a button's text is its name), a role where it is not what
// its kind is, and what it does; a list is annotated with its value too. None where there is
// nothing to tell.
long msaaRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Default: return 0;
    case AccessibleRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Link: return ROLE_SYSTEM_LINK;
    }
    return -1;
}

std::optional<RecordingAnnotations::Annotation> annotationOf(const ControlDescription& row,
                                                             const AboutSettings& settings) {
    RecordingAnnotations::Annotation expected;
    expected.name = row.accessibleName;
    expected.role = msaaRole(row.role);
    expected.description = accessibleDescription(row, settings);
    if (expected.name.empty() && expected.role == 0 && expected.description.empty() &&
        row.kind != ControlKind::ComboBox)
        return std::nullopt;
    return expected;
}

// Each control of the window annotated as its row says, and nothing else of the window's but
// the window itself.
void expectAnnotations(const RecordingAnnotations& annotations, HWND window,
                       const WindowDescription& description, const AboutSettings& settings) {
    // The window itself, where it has a name other than its caption or a description.
    std::size_t annotated =
        description.accessibleName.empty() && description.accessibleDescription.empty() ? 0 : 1;
    for (const ControlDescription& row : description.controls) {
        const RecordingAnnotations::Annotation* given =
            annotations.of(win32::controlOf(window, description, row.id));
        const std::optional<RecordingAnnotations::Annotation> expected =
            annotationOf(row, settings);
        if (!expected) {
            EXPECT_EQ(given, nullptr) << row.name;
            continue;
        }
        ++annotated;
        ASSERT_NE(given, nullptr) << row.name;
        EXPECT_EQ(given->name, expected->name) << row.name;
        EXPECT_EQ(given->role, expected->role) << row.name;
        EXPECT_EQ(given->description, expected->description) << row.name;
    }
    const std::size_t ofTheWindow = std::size_t(std::count_if(
        annotations.annotated.begin(), annotations.annotated.end(),
        [&](const auto& entry) { return entry.first == window || IsChild(window, entry.first); }));
    EXPECT_EQ(ofTheWindow, annotated) << description.name;
}

TEST_F(AnnotationTest, TheBoxesAndListsHaveGermanNamesAndTheLabelIsAButton) {
    expectAnnotations(annotations, form->handle(), form1::window, settings);
    // Its caption is the window's name.
    const RecordingAnnotations::Annotation* window = annotations.of(form->handle());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name, "");
    EXPECT_EQ(window->description, form1::window.accessibleDescription);
    // A list's value is what it shows.
    EXPECT_EQ(annotations.of(control(form1::Combo1))->value, "Km");
    EXPECT_EQ(annotations.of(control(form1::Combo2))->value, "Km");
}

// A picked entry is the list's value at once, though the field shows it only after the
// notification; the name stays, and the description changes only when the warning comes or
// goes, each time with its event.
TEST_F(AnnotationTest, AListsValueFollowsItsSelectionAndItsNameStays) {
    HWND combo = control(form1::Combo1);
    pick(combo, unit::Reaumur);
    const RecordingAnnotations::Annotation* list = annotations.of(combo);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->value, "\u00B0R\u00E9aumur");
    EXPECT_EQ(list->name, "Ausgangseinheit");
    const int descriptions = list->descriptions;
    typeInto(editOf(combo), L"x");
    typeInto(editOf(combo), L"xy");
    EXPECT_EQ(list->value, "xy");
    EXPECT_EQ(list->descriptions, descriptions + 1);
    typeInto(editOf(combo), L"Kg");
    EXPECT_EQ(list->descriptions, descriptions + 2);
    EXPECT_EQ(list->description, "Die Einheit der eingegebenen Zahl");
    EXPECT_EQ(list->name, "Ausgangseinheit");
}

// The annotation service needs COM, which the window does not load before it is shown.
TEST_F(AnnotationTest, TheMainWindowIsAnnotatedOnceShown) {
    RecordingAnnotations unshown;
    Form1 window(settings, launcher, messageBox, unshown);
    ASSERT_NE(window.handle(), nullptr);
    pump();
    EXPECT_TRUE(unshown.annotated.empty());
    window.show(SW_SHOWNOACTIVATE);
    pump();
    ASSERT_NE(unshown.of(control(window, form1::Text1)), nullptr);
    EXPECT_EQ(unshown.of(control(window, form1::Text1))->name, "Zahl");
}

// The events of the live region that a WinEvent hook in this process hears: their windows.
// (Under Wine a hook in another process hears none of the program's events at all.)
std::vector<HWND> liveRegionChanges;

void CALLBACK heardLiveRegionChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object,
                                    LONG child, DWORD, DWORD) {
    if (event == EVENT_OBJECT_LIVEREGIONCHANGED && object == OBJID_CLIENT && child == CHILDID_SELF)
        liveRegionChanges.push_back(window);
}

// The output box is a polite live region, and tells each result, the same one again and a
// message too, while the focus stays in the field Enter converted in; a refused number writes
// nothing and tells nothing.
TEST_F(AnnotationTest, TheOutputBoxTellsEachResultAsALiveRegion) {
    HWND text2 = control(form1::Text2);
    ASSERT_NE(annotations.of(text2), nullptr);
    EXPECT_TRUE(annotations.of(text2)->liveRegion);
    for (const int other : {form1::Text1, form1::Combo1, form1::Combo2})
        EXPECT_FALSE(annotations.of(control(other))->liveRegion) << other;

    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        heardLiveRegionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    liveRegionChanges.clear();
    struct Step {
        const wchar_t* input;
        int source;
        const wchar_t* output;
        std::size_t told;
    };
    const Step steps[] = {{L"1", unit::Meilen, L"1,609", 1},
                          {L"1", unit::Meilen, L"1,609", 2},
                          {L"1", unit::Kg, L"Keine Gewichtseinheit!", 3},
                          {L"12a", unit::Meilen, L"Keine Gewichtseinheit!", 3}};
    HWND combo1 = control(form1::Combo1);
    for (const Step& step : steps) {
        SetWindowTextW(control(form1::Text1), step.input);
        pick(combo1, step.source);
        SetFocus(editOf(combo1));
        pressKey(VK_RETURN);
        EXPECT_EQ(textOf(text2), step.output);
        EXPECT_EQ(liveRegionChanges.size(), step.told) << step.source;
        EXPECT_EQ(GetFocus(), editOf(combo1));
    }
    UnhookWinEvent(hook);
    EXPECT_EQ(std::count(liveRegionChanges.begin(), liveRegionChanges.end(), text2),
              std::ptrdiff_t(liveRegionChanges.size()));
}

TEST_F(AnnotationTest, TheAboutWindowIsNamedAndItsLinksAreLinks) {
    Uberf* about = openAbout();
    ASSERT_NE(about, nullptr);
    const RecordingAnnotations::Annotation* window = annotations.of(about->handle());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name, "\u00DCber Tavrin Einheitenumrechner");
    expectAnnotations(annotations, about->handle(), uberf::window, settings);
}

// An annotation outlives its control in the service unless it is cleared: each window clears
// its own as it goes, and leaves the other's.
TEST_F(AnnotationTest, AClosedWindowsAnnotationsAreForgotten) {
    const std::size_t mainWindows = annotations.annotated.size();
    Uberf* about = openAbout();
    ASSERT_NE(about, nullptr);
    const HWND label5 = control(*about, uberf::Label5);
    ASSERT_NE(annotations.of(label5), nullptr);
    ASSERT_GT(annotations.annotated.size(), mainWindows);

    SendMessageW(control(*about, uberf::Command1), BM_CLICK, 0, 0);
    pump();
    ASSERT_EQ(form->aboutWindow(), nullptr);
    EXPECT_EQ(annotations.of(label5), nullptr);
    EXPECT_EQ(annotations.annotated.size(), mainWindows);
    EXPECT_NE(annotations.of(control(form1::Text1)), nullptr);

    openAbout();
    form.reset();
    pump();
    EXPECT_TRUE(annotations.annotated.empty());
}

TEST_F(AccessibilityTest, TheBoxesAndListsHaveGermanNamesAndTheLabelIsAButton) {
    std::vector<std::wstring> unanswered;
    for (const ControlDescription& expected : form1::controls) {
        if (expected.accessibleName.empty())
            continue;
        const Accessible named(control(expected.id));
        ASSERT_NE(named.object, nullptr) << expected.accessibleName;
        if (named.name() != wideFromUtf8(expected.accessibleName))
            unanswered.push_back(wideFromUtf8(expected.accessibleName));
    }
    // A list's value is what its field shows.
    for (const int list : {form1::Combo1, form1::Combo2}) {
        const Accessible combo(control(list));
        ASSERT_NE(combo.object, nullptr) << list;
        if (combo.value() != L"Km")
            unanswered.push_back(L"a list's value");
    }
    const Accessible label1(control(form1::Label1));
    ASSERT_NE(label1.object, nullptr);
    EXPECT_EQ(label1.name(), L"Umwandeln in");
    if (label1.role() != ROLE_SYSTEM_PUSHBUTTON)
        unanswered.push_back(L"Label1's role");
    if (!unanswered.empty() && underWine())
        GTEST_SKIP() << "Wine's accessible objects do not answer with annotations";
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(AccessibilityTest, TheAboutWindowsLinksAreLinksNamedByTheirTexts) {
    SendMessageW(control(form1::Command1), BM_CLICK, 0, 0);
    pump();
    Uberf* about = form->aboutWindow();
    ASSERT_NE(about, nullptr);
    std::vector<std::wstring> unanswered;
    for (std::string_view name : scenarios::uberf::links()) {
        const int id = tavrin::control(uberf::window, name).id;
        const Accessible link(control(*about, id));
        ASSERT_NE(link.object, nullptr) << name;
        EXPECT_EQ(link.name(), windowText(control(*about, id)));
        if (link.role() != ROLE_SYSTEM_LINK)
            unanswered.push_back(windowText(control(*about, id)) + L"'s role");
    }
    const Accessible window(about->handle());
    ASSERT_NE(window.object, nullptr);
    if (window.name() != L"\u00DCber Tavrin Einheitenumrechner")
        unanswered.push_back(L"the window's name");
    if (!unanswered.empty() && underWine())
        GTEST_SKIP() << "Wine's accessible objects do not answer with annotations";
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(AccessibilityTest, TheDisabledOutputBoxCanBeRead) {
    SetWindowTextW(control(form1::Text2), L"0,621");
    const Accessible output(control(form1::Text2));
    ASSERT_NE(output.object, nullptr);
    EXPECT_EQ(output.value(), L"0,621");
    VARIANT state{};
    ASSERT_EQ(output.object->get_accState(itself(), &state), S_OK);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_UNAVAILABLE);
}

// Windows tells a dialog by its window class, the dialog manager's own, and answers with the
// dialog role for it and the roles of its text and its button; Wine answers with the names only.
TEST_F(AccessibilityTest, TheMessageBoxIsADialogThatReadsItsText) {
    bool seen = false;
    std::vector<std::wstring> unanswered;
    whileMessageBoxIsOpen(form->handle(), [&](HWND box) {
        seen = true;
        EXPECT_TRUE(hasWindowClass(box, L"#32770"));
        const Accessible dialog(box);
        ASSERT_NE(dialog.object, nullptr);
        EXPECT_EQ(dialog.name(), L"Tavrin Einheitenumrechner Beta");
        if (dialog.role() != ROLE_SYSTEM_DIALOG)
            unanswered.push_back(L"the box's role");
        std::vector<std::wstring> names;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const Accessible control(child);
            ASSERT_NE(control.object, nullptr);
            names.push_back(control.name());
            const bool button = hasWindowClass(child, L"Button");
            if (control.role() != (button ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_STATICTEXT))
                unanswered.push_back(control.name() + L"'s role");
        }
        EXPECT_EQ(names, (std::vector<std::wstring>{L"Ung\u00FCltige Zahl", L"OK"}));
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(IsWindowEnabled(form->handle()));
    if (!unanswered.empty() && underWine())
        GTEST_SKIP() << "Wine's accessible objects answer with the client role for every window";
    EXPECT_TRUE(unanswered.empty());
}

} // namespace
} // namespace tavrin::win32
