#pragma once

// What the browser reports to the callback registered with
// QCefView::setCefHandleEventFunc: which event, and its parameters.

#include <QKeySequence>
#include <QString>

#include <boost/function.hpp>

namespace Wg {

enum ECefBrowserEventDef {
    CefEvent_LoadFinished = 1, // bOk tells whether the page really loaded
    CefEvent_UrlChanged = 2, // qsUrl the new address
    CefEvent_TitleChanged = 3, // qsTitle the new title
    CefEvent_KeyPressed = 4, // keySequence the key with its modifiers
};

struct StCefBrowserEventParam
{
    QString qsUrl;
    QString qsTitle;
    QKeySequence keySequence;
    // Load-finished only: false when the address could not be loaded.
    bool bOk = true;
};

using CefHandleEventFunc = boost::function<void(ECefBrowserEventDef, StCefBrowserEventParam)>;

} // namespace Wg
