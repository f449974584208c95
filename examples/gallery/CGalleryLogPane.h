#pragma once

// The gallery's event log: every event record that reached the top of the
// window, newest last, with a Clear button. Keeps the latest 10000 records so
// a widget that reports on a timer cannot grow it without bound.

#include <QAbstractTableModel>
#include <QString>
#include <QTime>
#include <QWidget>

#include <deque>

#include "ThemeStore/CUiResourceChangeHandler.h"

class QLabel;
class QPushButton;
class QTableView;

class CGalleryLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        ColSeq,
        ColTime,
        ColEvent,
        ColName,
        ColParam1,
        ColParam2,
        ColText,
        ColData,
        ColCount
    };
    static constexpr int kMaxRecords = 10000;

    using QAbstractTableModel::QAbstractTableModel;

    void append(int nEventID, int nParam1, int nParam2, const QString &qsText,
                const QString &qsData);
    void clear();
    // Records seen since the last clear, including any dropped for the cap.
    quint64 total() const { return m_nSeq; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int nRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;

    // The registry name of an id: the entry of the sender described by
    // qsData when the id has several senders and one matches, else all of them.
    static QString eventName(int nEventID, const QString &qsData);

private:
    struct Row
    {
        quint64 nSeq;
        QTime time;
        int nEventID;
        QString qsName;
        int nParam1;
        int nParam2;
        QString qsText;
        QString qsData;
    };
    std::deque<Row> m_rows;
    quint64 m_nSeq = 0;
};

class CGalleryLogPane : public QWidget, public Wg::CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CGalleryLogPane(QWidget *pParent = nullptr);

    int recordCount() const { return m_pModel->rowCount(); }

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

public slots:
    void appendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                      const QString &qsData);
    void clear();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void restyle();
    void updateCount();
    void placeEmptyNote();
    void fitColumns();

    CGalleryLogModel *m_pModel = nullptr;
    QTableView *m_pView = nullptr;
    QWidget *m_pHeader = nullptr;
    QLabel *m_pCaption = nullptr;
    QLabel *m_pCount = nullptr;
    QLabel *m_pEmptyNote = nullptr;
    QPushButton *m_pClear = nullptr;
    // Each column's width for its header and a typical value, at the current
    // scale and fonts; the name column's is its widest usual name.
    int m_arrNaturalWidth[CGalleryLogModel::ColCount] = {};
    // Narrowest the name and the text may become before columns are dropped.
    int m_nNameMinWidth = 0;
    int m_nTextMinWidth = 0;
};
