#pragma once

// The value cell of a text-button row of a parameter table: a text and an "add"
// picture button, on the edit-field background. Both sit at the right end,
// the text just left of the button, so the text lines up with the other rows'
// right-aligned values.
// A click on the button or the text emits sigCellClicked with the record id
// (5 button, 10 text), the sender id (1 button, 0 text), the cell and its item
// id; the cell consumes every click record of its children.

#include <QString>

#include "CoreWidgets/CWidgetList.h"

namespace Wg {

class CPushButton;
class CSimpleTextWidget;

class CTextButtonCell : public CWidgetList
{
    Q_OBJECT
public:
    enum EChildId {
        TextId = 0,
        ButtonId = 1,
    };

    CTextButtonCell(int nId, QString qsText, QWidget *pParent = nullptr);
    ~CTextButtonCell() override;

    int id() const { return m_nId; }

    QString getText() const;
    void setText(const QString &qsText);
    void setColorKey(QString qsKey);
    void setFontKey(QString qsKey);

    CSimpleTextWidget *textWidget() const { return m_pTextWidget; }
    CPushButton *button() const { return m_pButton; }

signals:
    void sigCellClicked(int nEventID, int nSenderID, void *pParam, int nCellId);

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_nId;
    CSimpleTextWidget *m_pTextWidget = nullptr;
    CPushButton *m_pButton = nullptr;
};

} // namespace Wg
