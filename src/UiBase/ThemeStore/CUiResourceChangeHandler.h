#pragma once

// Base of every themed object: subscribes itself to the theme store's change
// notices for as long as it lives. Override the hooks to re-read keys.

class QObject;

namespace Wg {

class CUiResource;

class CUiResourceChangeHandler
{
public:
    CUiResourceChangeHandler();
    virtual ~CUiResourceChangeHandler();

    // The fixed-font switch changed: re-read fonts.
    virtual void setFixFont() { }
    // The theme changed: re-read colours and images.
    virtual void themeChanged() { }
    // The display scale changed: re-read sizes.
    virtual void scaleChanged() { }

    // Hands a scale change to pParent's direct children that are themed
    // objects. The store tells objects in the order they subscribed, so a
    // parent made before its children hears first: one that measures its
    // children calls this before measuring (a second notice changes nothing).
    static void scaleChildrenFirst(QObject *pParent);

    CUiResourceChangeHandler(const CUiResourceChangeHandler &) = delete;
    CUiResourceChangeHandler &operator=(const CUiResourceChangeHandler &) = delete;

private:
    friend class CUiResource;
    // This object's place in the store's notice list; -1 when it has none.
    int m_nNoticeSlot = -1;
};

} // namespace Wg
