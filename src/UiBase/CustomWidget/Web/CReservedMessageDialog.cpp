#include "Web/CReservedMessageDialog.h"

#include <QPainter>
#include <QStringList>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CWidgetList.h"
#include "FormatKit/WebText.h"
#include "ThemeStore/CUiResource.h"
#include "Web/CCefWebView.h"

namespace Wg {

namespace {

const QSize kPlainDialogSize(750, 540);
const QSize kCheckDialogSize(750, 620);
const QSize kColumnSize(724, 560);
const QSize kWebRowSize(724, 530);
const QSize kWebViewSize(724, 520);
const QSize kBottomRowSize(724, 30);
const int kCheckBoxIndent = 25;
// The fill below the bottom row reaches this far past it.
const int kBottomFillExtra = 18;
const int kCheckBoxId = 0;
const char kTabAsSpaces[] = "    ";

// The page's colours are the theme's (%1 title, %2 update time, %3 body,
// %4 background, %5 the rule under the time), the same keys initData passes;
// the light theme's are the page's classic #404040, #888, white and gainsboro.
const char kPageHead[]
    = "<!DOCTYPE html><html><head><meta charset = \"utf-8\"><style>"
      "* { padding: 0; margin: 0; }"
      "html, body { width: 100%; height: 100%; background: %4; }"
      ".container { position: relative; margin: 0 auto; width: 100%; margin-bottom: 10px; }"
      ".container .title { font-size: 24px; font-weight: bold; text-align: center; width: 90%;"
      " height: auto; line-height: 50px; margin: 0 auto; display: block; white-space: normal;"
      " text-overflow: ellipsis; font-family: \"Microsoft Yahei\"; color: %1;"
      " padding-right: 10px; }"
      ".container .update-time { font-size: 12px; text-align: right; width: 90%; height: 30px;"
      " line-height: 30px; margin: 0 auto; font-family: \"Sim sun\"; color: %2;"
      " padding-right: 10px; }"
      ".container .content { font-size: 17px; text-align: left; width: 90%; margin: 0 auto;"
      " margin-top: 5px; font-family: \"Microsoft Yahei\"; color: %3; text-indent: 34px;"
      " border-top: 1px solid %5; padding-top: 10px; line-height: 28px;"
      " word-wrap: break-word; }"
      "</style></head>";

QString colorName(const char *pszKey)
{
    return CSingletonT<CUiResource>::instance()->getColor(QLatin1String(pszKey))->name();
}

} // namespace

CReservedMessageDialog::CReservedMessageDialog(bool bWithCheckBox, QWidget *pParent)
    : CCommonDialog(tr("系统预留信息"), pParent)
    , m_bWithCheckBox(bWithCheckBox)
{
    createUi();
}

CReservedMessageDialog::~CReservedMessageDialog()
{
    if (m_pWebView)
        m_pWebView->disconnect(this);
}

void CReservedMessageDialog::createUi()
{
    if (!m_bWithCheckBox) {
        m_pWebView = new CCefWebView(this);
        setInnerWidget(m_pWebView);
        setFixedSize(kPlainDialogSize);
    } else {
        auto *pColumn = new CWidgetList(Qt::Vertical, this);
        pColumn->setFixedSize(kColumnSize);
        pColumn->setMargin(0, 0, 0, 0);
        pColumn->setSpacing(0);
        setInnerWidget(pColumn);

        m_pWebRow = new CWidgetList(Qt::Vertical, pColumn);
        m_pWebRow->setFixedSize(kWebRowSize);
        m_pWebRow->setMargin(0, 0, 0, 0);
        m_pWebView = new CCefWebView(m_pWebRow);
        m_pWebView->setFixedSize(kWebViewSize);
        m_pWebRow->addFixedWidget(m_pWebView, WidgetListAnchor_Center);
        pColumn->addFixedWidget(m_pWebRow, WidgetListAnchor_Fill);

        m_pBottomRow = new CWidgetList(Qt::Horizontal, pColumn);
        m_pBottomRow->setFixedSize(kBottomRowSize);
        m_pBottomRow->setMargin(0, 0, 0, 0);
        m_pBottomRow->addFixedSpace(kCheckBoxIndent);
        m_pCheckBox = new CCheckBox(kCheckBoxId, tr("下次不再显示"), m_pBottomRow);
        m_pCheckBox->setFixFont();
        m_pBottomRow->addFixedWidget(m_pCheckBox, WidgetListAnchor_Start);
        pColumn->addFixedWidget(m_pBottomRow, WidgetListAnchor_Start);
        setFixedSize(kCheckDialogSize);
    }
    connect(m_pWebView, &CCefWebView::loadFinished, this,
            &CReservedMessageDialog::slotLoadFinished);
    // The page keeps the keys it is given, so Escape there never reached the
    // dialog: it closes the dialog as Escape anywhere else in it does.
    connect(m_pWebView, &CCefWebView::keyPressed, this, [this](int nKey) {
        if (nKey == Qt::Key_Escape)
            reject();
    });
}

QString CReservedMessageDialog::convertContent(const QString &qsContent)
{
    QString qs = WebText::escapeMarkup(qsContent);
    qs.replace(QLatin1Char('\t'), QLatin1String(kTabAsSpaces));
    qs.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
    qs.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    qs.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return qs;
}

QString CReservedMessageDialog::buildPage(const QString &qsTitle, const QString &qsUpdateTime,
                                          const QString &qsConvertedContent)
{
    QString qs = QString::fromLatin1(kPageHead).arg(
        colorName("clr_reserved_msg_title_text"), colorName("clr_reserved_msg_time_text"),
        colorName("clr_reserved_msg_content_text"), colorName("clr_reserved_msg_bg"),
        colorName("clr_reserved_msg_line"));
    qs += QLatin1String("<body><div class = \"container\">");
    qs += QLatin1String("<div class = \"title\">") + WebText::escapeMarkup(qsTitle)
        + QLatin1String("</div>");
    qs += QLatin1String("<div class = \"update-time\">") + WebText::escapeMarkup(qsUpdateTime)
        + QLatin1String("</div>");
    qs += QLatin1String("<div class = \"content\">") + qsConvertedContent + QLatin1String("</div>");
    qs += QLatin1String("</div></body>");
    qs += QLatin1String("</html>");
    return qs;
}

void CReservedMessageDialog::setMessage(QString qsTitle, QString qsUpdateTime, QString qsContent)
{
    m_qsTitle = qsTitle;
    m_qsUpdateTime = qsUpdateTime;
    m_qsPlainContent = qsContent;
    m_qsContent = convertContent(qsContent);
    m_bOwnPage = true;
    m_pWebView->setHtml(buildPage(m_qsTitle, m_qsUpdateTime, m_qsContent));
}

void CReservedMessageDialog::setHtml(const QString &qsHtml)
{
    m_bOwnPage = false;
    m_pWebView->setHtml(qsHtml);
}

void CReservedMessageDialog::load(QUrl url)
{
    m_bOwnPage = false;
    m_pWebView->load(url);
}

void CReservedMessageDialog::themeChanged()
{
    CCommonDialog::themeChanged();
    // The message's own page is built in the theme's colours; a host's page
    // gets the new ones through initData again.
    if (m_bOwnPage)
        m_pWebView->setHtml(buildPage(m_qsTitle, m_qsUpdateTime, m_qsContent));
    else
        testShowData();
}

void CReservedMessageDialog::slotLoadFinished(bool)
{
    m_bPageLoaded = true;
    testShowData();
}

QString CReservedMessageDialog::initDataScript() const
{
    if (m_qsUpdateTime.isEmpty() || (m_qsTitle.isEmpty() && m_qsPlainContent.isEmpty()))
        return QString();
    const QStringList listArgs = {
        m_qsTitle,
        m_qsUpdateTime,
        m_qsPlainContent,
        colorName("clr_reserved_msg_title_text"),
        colorName("clr_reserved_msg_time_text"),
        colorName("clr_reserved_msg_content_text"),
        colorName("clr_reserved_msg_bg"),
    };
    QStringList listLiterals;
    for (const QString &qs : listArgs)
        listLiterals << WebText::toScriptLiteral(qs);
    // A page without initData ignores the call instead of raising an error.
    return QStringLiteral("if (typeof initData === 'function') initData(%1);")
        .arg(listLiterals.join(QStringLiteral(", ")));
}

void CReservedMessageDialog::testShowData()
{
    if (!m_bPageLoaded)
        return;
    const QString qsScript = initDataScript();
    if (!qsScript.isEmpty())
        m_pWebView->executeJavaScript(qsScript);
}

bool CReservedMessageDialog::handleEvent(int nEventID, int nParam1, int nParam2,
                                         const QString &qsText, void *pData)
{
    if (nEventID == CCheckBox::Event_Toggled) {
        if (nParam1 == kCheckBoxId)
            emit sigShowReserveMsg(nParam2 == 0);
        return true;
    }
    return CCommonDialog::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CReservedMessageDialog::paintEvent(QPaintEvent *pEvent)
{
    CCommonDialog::paintEvent(pEvent);
    if (!m_bWithCheckBox || !m_pBottomRow || !m_pWebRow)
        return;
    QPainter painter(this);
    const QRect fill(rect().left() + borderMargin(), m_pBottomRow->height() + m_pWebRow->height(),
                     m_pBottomRow->width() + 1, m_pBottomRow->height() + kBottomFillExtra);
    painter.fillRect(
        fill,
        *CSingletonT<CUiResource>::instance()->getColor(QStringLiteral("clr_global_panel_bg")));
}

} // namespace Wg
