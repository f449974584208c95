#include "PageFoundation.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "CGalleryPage.h"
#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "ThemeStore/CUiResourceChangeHandler.h"
#include "GalleryPages.h"

namespace FoundationPage {

namespace {

// Holds a widget's unscaled fixed size and re-applies it when the scale
// changes; a child of the widget, so it goes with it.
class CScaledFixedSize : public QObject, public Wg::CUiResourceChangeHandler
{
public:
    CScaledFixedSize(QWidget *pWidget, int nWidth, int nHeight)
        : QObject(pWidget)
        , m_pWidget(pWidget)
        , m_nWidth(nWidth)
        , m_nHeight(nHeight)
    {
        apply();
    }

    void scaleChanged() override { apply(); }

private:
    void apply()
    {
        const double dScale = Wg::CSingletonT<Wg::CUiResource>::instance()->scale();
        if (m_nWidth >= 0)
            m_pWidget->setFixedWidth(qRound(m_nWidth * dScale));
        if (m_nHeight >= 0)
            m_pWidget->setFixedHeight(qRound(m_nHeight * dScale));
    }

    QWidget *m_pWidget;
    int m_nWidth;
    int m_nHeight;
};

} // namespace

void setScaledFixedSize(QWidget *pWidget, int nWidth, int nHeight)
{
    if (!pWidget)
        return;
    // A later call replaces the earlier size. The holder has no meta-object
    // of its own, so it is told from the widget's other children by type.
    const QObjectList listChildren = pWidget->children();
    for (QObject *pChild : listChildren) {
        if (dynamic_cast<CScaledFixedSize *>(pChild))
            delete pChild;
    }
    new CScaledFixedSize(pWidget, nWidth, nHeight);
}

Wg::CSimpleTextWidget *caption(const QString &qsText, QWidget *pParent)
{
    auto *pCaption = new Wg::CSimpleTextWidget(qsText, pParent);
    pCaption->setColorKey(QStringLiteral("clr_gallery_muted_text"));
    return pCaption;
}

QGridLayout *formGrid(QWidget *pBody)
{
    auto *pGrid = new QGridLayout(pBody);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(16);
    pGrid->setVerticalSpacing(10);
    return pGrid;
}

void addFormRow(QGridLayout *pGrid, const QString &qsCaption,
                std::initializer_list<QWidget *> listWidgets)
{
    QWidget *pBody = pGrid->parentWidget();
    const int nRow = pGrid->rowCount() == 1 && !pGrid->itemAtPosition(0, 0) ? 0 : pGrid->rowCount();
    pGrid->addWidget(caption(qsCaption, pBody), nRow, 0);
    auto *pRow = new QHBoxLayout;
    pRow->setSpacing(8);
    for (QWidget *pWidget : listWidgets)
        pRow->addWidget(pWidget, 0, Qt::AlignVCenter);
    pRow->addStretch(1);
    pGrid->addLayout(pRow, nRow, 1);
    pGrid->setColumnStretch(1, 1);
}

} // namespace FoundationPage

QWidget *createFoundationPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Foundation"),
        QStringLiteral("The base widgets every part of the library is built from, in the theme's "
                       "colours and fonts. Each widget sends its event records up the widget "
                       "tree; the log below lists every record that reaches the top, with the "
                       "sender's id as Param1."),
        pParent);
    // Half-width sections pair up in this order: validators with check boxes,
    // combo boxes with text and pictures, the scroll area with message tips.
    FoundationPage::addButtonSections(pPage);
    FoundationPage::addEditSections(pPage);
    FoundationPage::addChoiceSections(pPage);
    FoundationPage::addDisplaySections(pPage);
    FoundationPage::addListSections(pPage);
    FoundationPage::addPopupSections(pPage);
    return pPage;
}
