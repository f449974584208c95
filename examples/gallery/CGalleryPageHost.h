#pragma once

// The top of the gallery's event chain: holds the pages in a stack and takes
// every event record that climbs out of them, handing it on as a signal for
// the event log. Pages are built on first show. Records that arrive while a
// page sets itself up (from its factory until the event loop has run once
// after its first show: initial checks, values and scroll positions) are no
// user's doing and are not handed on.

#include <QPointer>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"
#include "GalleryPages.h"

class QStackedWidget;

class CGalleryPageHost : public Wg::CBaseWidget
{
    Q_OBJECT
public:
    explicit CGalleryPageHost(QWidget *pParent = nullptr);
    ~CGalleryPageHost() override;

    void addPage(const GalleryPageInfo &info);
    int pageCount() const { return m_vecPages.size(); }
    int currentPage() const { return m_nCurrent; }
    // The page widget, built now if it was not yet; null for a bad index.
    QWidget *page(int nIndex);
    // Drops every page built so far and builds the current one again, so its
    // texts come in the language now installed.
    void rebuildPages();

public slots:
    void showPage(int nIndex);

signals:
    // qsData names the data pointer: "null", the widget under this host it
    // points at ("name (class)", or "name (class < registered sender)" for a
    // subclass of the id's registered sender), or its address.
    void sigEventRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                        const QString &qsData);
    void sigPageShown(int nIndex);

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    QString describeData(void *pData, int nEventID) const;
    // The nearest class of pWidget that the event-id registry lists as a
    // sender of nEventID, empty when none is.
    static QString registeredSender(const QWidget *pWidget, int nEventID);

    struct Entry
    {
        GalleryPageInfo info;
        QPointer<QWidget> pWidget;
    };
    QVector<Entry> m_vecPages;
    QStackedWidget *m_pStack = nullptr;
    int m_nCurrent = -1;
    bool m_bTearingDown = false;
    bool m_bSettingUp = false;
    int m_nUnsettled = -1; // built, not shown yet
};
