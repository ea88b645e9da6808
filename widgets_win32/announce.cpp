// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/announce.h"

#include "widgets_win32/systemcalls.h"
#include "widgets_win32/text.h"

#include <string>

namespace widgets_win32 {
namespace {

// UI Automation's notification, looked up when first needed: the calls
// came with Windows 10 1709, and the program still starts where they are
// missing.
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IUnknown **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IUnknown *, int kind, int processing, BSTR text, BSTR activity);
// Both values go to the system as plain integers, so they must equal those of UI Automation's own
// NotificationKind and NotificationProcessing enumerations.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingImportantMostRecent = 1;

struct Notifications {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raise = nullptr;
};

// The lookup runs on the first call and its result is kept for the rest of the run. A function
// that was not found stays null, which announce() tests before it uses either.
const Notifications &notifications()
{
    static const Notifications found = [] {
        Notifications calls;
        const HMODULE module = systemLibrary(L"uiautomationcore.dll");
        calls.hostProvider = lookUp<HostProviderFromHwnd>(module, "UiaHostProviderFromHwnd");
        calls.raise = lookUp<RaiseNotificationEvent>(module, "UiaRaiseNotificationEvent");
        return calls;
    }();
    return found;
}

} // namespace

// Gives false as soon as a needed call or the control's provider is missing, before any string is
// allocated. True means that the system accepted the event, not that a screen reader spoke it.
bool announce(HWND control, std::string_view words)
{
    const Notifications &calls = notifications();
    const ComCalls &com = comCalls();
    if (!calls.hostProvider || !calls.raise || !com.complete())
        return false;
    IUnknown *provider = nullptr;
    if (FAILED(calls.hostProvider(control, &provider)) || !provider)
        return false;
    const std::wstring text = wide(words);
    const std::wstring_view activityName = L"Divisalix.Resultado";
    const BSTR spoken = com.allocateString(text.data(), UINT(text.size()));
    const BSTR activity = com.allocateString(activityName.data(), UINT(activityName.size()));
    const HRESULT raised = calls.raise(provider, NotificationKindActionCompleted,
                                       NotificationProcessingImportantMostRecent, spoken, activity);
    // The strings are only lent to the call, so they are freed here whether or not it succeeded;
    // the provider's reference is given back likewise.
    com.freeString(activity);
    com.freeString(spoken);
    provider->Release();
    return SUCCEEDED(raised);
}

} // namespace widgets_win32
