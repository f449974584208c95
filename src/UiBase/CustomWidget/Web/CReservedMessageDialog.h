#pragma once

// Shows the system's reserved message (title, update time, body, as the back
// office publishes it) in a web view inside a titled dialog; the variant with
// a check box offers "下次不再显示" and reports the choice by sigShowReserveMsg.
// A page of the host's own (load()) receives the message through its script
// function initData(title, updateTime, content, titleColour, timeColour,
// contentColour, backgroundColour): all seven are plain text (the message as
// given to setMessage, not markup), so the page inserts them as text
// (textContent, or white-space: pre-wrap to keep line breaks).
// The page setMessage builds takes the same theme colours, and is built
// again when the theme changes. Escape pressed in the page closes the dialog
// (rejected), as it does elsewhere in the dialog.

#include <QString>
#include <QUrl>

#include "DialogKit/CCommonDialog.h"

namespace Wg {

class CCefWebView;
class CCheckBox;
class CWidgetList;

class CReservedMessageDialog : public CCommonDialog
{
    Q_OBJECT
public:
    CReservedMessageDialog(bool bWithCheckBox, QWidget *pParent);
    ~CReservedMessageDialog() override;

    // Stores the message and shows it as a page of its own.
    void setMessage(QString qsTitle, QString qsUpdateTime, QString qsContent);
    void setHtml(const QString &qsHtml);
    void load(QUrl url);

    CCefWebView *webView() const { return m_pWebView; }
    // The body as stored: markup-escaped, spaces and breaks turned into
    // "&nbsp;" and "<br/>".
    QString convertedContent() const { return m_qsContent; }

    // The text conversions of the message, also used by the tests.
    static QString convertContent(const QString &qsContent);
    static QString buildPage(const QString &qsTitle, const QString &qsUpdateTime,
                             const QString &qsConvertedContent);
    // The initData call for the stored message and the current theme; empty
    // when there is nothing to show.
    QString initDataScript() const;

signals:
    void sigShowReserveMsg(bool bShow);

protected slots:
    void slotLoadFinished(bool bOk);

protected:
    void createUi();
    void testShowData();
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void themeChanged() override;

private:
    CCefWebView *m_pWebView = nullptr;
    bool m_bPageLoaded = false;
    // The page in view is the one setMessage built (not the host's).
    bool m_bOwnPage = false;
    bool m_bWithCheckBox;
    QString m_qsTitle;
    QString m_qsUpdateTime;
    QString m_qsContent;
    // The body as given, for initData.
    QString m_qsPlainContent;
    CCheckBox *m_pCheckBox = nullptr;
    CWidgetList *m_pBottomRow = nullptr;
    CWidgetList *m_pWebRow = nullptr;
};

} // namespace Wg
