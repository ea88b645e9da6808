// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// What screen readers are told of the amount edit's results: each result with
// its unit, and the text an undo or a redo leaves, each carried by one event,
// so that it is heard once wherever the focus is. Which event carries it, by
// what the system offers, is in docs/accessibility.md.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace widgets_win32 {

// Lives as long as its edit, which owns it.
class ResultTeller
{
public:
    // For `edit`, described for screen readers as `description`
    // (describeForScreenReaders()), which it has back once a result is edited.
    ResultTeller(HWND edit, std::string_view description);
    ResultTeller(const ResultTeller &) = delete;
    ResultTeller &operator=(const ResultTeller &) = delete;

    // Says `words` through UI Automation's notification and whether it did;
    // replaceable, so that tests count what is announced instead.
    using Announcer = std::function<bool(HWND edit, std::string_view words)>;
    void setAnnouncer(Announcer announcer);

    // Writes `shown` into the edit as the user's own edit, so that Ctrl+Z
    // brings back what it replaced, and tells `words`, the result with its
    // unit. focusReturns: a key had the focus and gave it back to the edit,
    // which a screen reader then presents.
    void showResult(const std::wstring &shown, std::string_view words, bool focusReturns);

private:
    // Hears the edit's changes (TextChanged, window.h) and its undo keys.
    static LRESULT CALLBACK watch(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    void edited(const std::wstring &text);
    void tell(std::string_view words, bool focusReturns);

    HWND m_edit;
    std::string m_description; // the edit's own
    std::wstring m_described;  // the result the description speaks of; empty when none
    Announcer m_announce;
    // Ctrl+Z's character has the control send itself WM_UNDO: the outer
    // message tells, once.
    int m_undoDepth = 0;
};

} // namespace widgets_win32
