// "Dialogs and web content": the web view with a local page that calls the
// host, the reserved-message dialog in both variants, and the password
// dialogs answered by a simulated counter. Password records show only their
// type and account key.

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "GalleryPages.h"
#include "GalleryStyle.h"
#include "GalleryWidgets.h"
#include "ThemeStore/CUiResource.h"
#include "Web/CCefWebView.h"
#include "Web/CCheckPasswordWidget.h"
#include "Web/CModifyPasswordParam.h"
#include "Web/CModifyPasswordWidget.h"
#include "Web/CReservedMessageDialog.h"

using GalleryWidgets::button;
using GalleryWidgets::scaled;

namespace {

// Records of the gallery's own, so page calls and the dialog's choice show in
// the event log beside the library's records.
enum EGalleryWebEvent {
    // Numbers for records the gallery sends itself through deliverEvent(). CWebPanel sends the
    // first with the call as text; CNoticePanel sends the second with the choice in param2.
    GalleryEvent_PageCall = 9001, // text: the method or the query the page sent
    GalleryEvent_ShowNextTime = 9002, // param2: 1 show next time, 0 do not
};

// One run of ids, 1 to 6, serves all three panels. A click arrives in handleEvent() with the id as
// nParam1, and each panel acts only on its own two, so a new button needs a value not yet used
// here.
enum EButtonId {
    Button_LocalPage = 1,
    Button_HtmlText,
    Button_PlainNotice,
    Button_CheckNotice,
    Button_ModifyPassword,
    Button_CheckPassword,
};

// Both password dialogs are given this key, and the panel prints the key that comes back in the
// record.
const char kAccountKey[] = "310000123456";
// The simulated counter takes any password of this many digits.
const int kCounterPasswordDigits = 6;

// Template of the quotes page. The @THEME@ marker is replaced by themedHtml() with the rules that
// define --grid, --rise, --fall and --accent, on which the colours below depend. The button's
// query comes to CWebPanel::answer() and its reply fills the "answer" span. A double click on a
// data row sends the code in its first cell, for example openOrderTicket with 600519; the heading
// row has TH cells and is ignored.
const char kLocalPage[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>自选行情</title>
<style>
@THEME@
table { border-collapse: collapse; width: 100%; font-size: 14px; }
th, td { padding: 4px 10px; text-align: right; border-bottom: 1px solid var(--grid); }
th:nth-child(-n+2), td:nth-child(-n+2) { text-align: left; }
.up { color: var(--rise); } .down { color: var(--fall); }
#answer { margin-left: 10px; font-size: 13px; color: var(--accent); }
button { margin-top: 10px; font-size: 13px; }
</style></head><body>
<table>
<tr><th>代码</th><th>名称</th><th>最新价</th><th>涨跌幅</th><th>成交量(手)</th></tr>
<tr><td>600519</td><td>贵州茅台</td><td class="up">1688.00</td><td class="up">+1.26%</td><td>28,416</td></tr>
<tr><td>000001</td><td>平安银行</td><td class="down">10.32</td><td class="down">-0.58%</td><td>612,930</td></tr>
<tr><td>300750</td><td>宁德时代</td><td class="up">189.45</td><td class="up">+2.04%</td><td>153,207</td></tr>
<tr><td>601318</td><td>中国平安</td><td class="down">42.17</td><td class="down">-0.33%</td><td>301,554</td></tr>
</table>
<button id="ask">查询持仓</button><span id="answer">页面向交易终端查询，由终端答复</span>
<script>
document.getElementById('ask').addEventListener('click', function () {
    wgHost.query('positions').then(function (text) {
        document.getElementById('answer').textContent = text;
    });
});
document.querySelector('table').addEventListener('dblclick', function (e) {
    var row = e.target.closest('tr');
    if (row && row.cells[0].tagName === 'TD')
        wgHost.invokeMethod('openOrderTicket', row.cells[0].textContent);
});
</script></body></html>)";

// This text needs the same @THEME@ marker as the page above. Its button calls the host method
// "acknowledge" with one argument, which the panel shows as "acknowledge(after-hours)".
const char kHtmlText[]
    = "<style>@THEME@</style><body><h3>盘后固定价格交易</h3>"
      "<p>15:05 至 15:30 按收盘价撮合，申报数量须为 200 股或其整数倍。</p>"
      "<p><button onclick=\"wgHost.invokeMethod('acknowledge', 'after-hours')\">知道了</button></p>"
      "</body>";

const char kNoticeTitle[] = "关于调整部分证券交易时间的通知";
const char kNoticeTime[] = "2027-01-04 08:30:00";
// Neighbouring literals are joined without a gap, so "15:15:" style breaks matter: the piece
// ending in "15:" and the next, "30。", read as 15:30. Line feeds separate the paragraphs, and a
// tab begins the second one.
const char kNoticeBody[]
    = "尊敬的投资者：\n"
      "根据交易所安排，自2027年1月11日起，科创板及创业板股票的盘后固定价格交易时间调整为15:05至15:"
      "30。"
      "期间申报价格为当日收盘价，申报数量应当为200股或其整数倍。\n"
      "\t请您合理安排交易计划，注意控制风险。如有疑问，请联系您的客户经理或拨打客服热线。\n"
      "本通知自发布之日起生效。";

// The pages take the gallery's theme: page, text, grid, signal colours and a
// button drawn like the gallery's own instead of the engine's grey bevel.
QString themedHtml(const char *pszHtml)
{
    // name() gives the colour as #rrggbb, a form CSS reads directly; an alpha value would be lost
    // here.
    const auto c
        = [](const char *pszKey) { return GalleryStyle::color(QLatin1String(pszKey)).name(); };
    // The eight colours go in through one arg() call, which fills all the markers in a single
    // pass. The order of the arguments must match the numbers: %1 is the page background, %2 the
    // text, up to %8 for the button's border. %2 and %6 are used more than once.
    const QString qsTheme
        = QStringLiteral(
              ":root { --grid: %3; --rise: %4; --fall: %5; --accent: %6; }"
              "body { font-family: sans-serif; margin: 12px; background: %1; color: %2; }"
              "button { background: %7; color: %2; border: 1px solid %8; border-radius: 3px;"
              "  padding: 3px 10px; font-family: sans-serif; cursor: pointer; }"
              "button:hover { border-color: %6; color: %6; }")
              .arg(c("clr_table_bg"), c("clr_table_text"), c("clr_table_grid"), c("clr_rise"),
                   c("clr_fall"), c("clr_accent"), c("clr_gallery_control_bg"),
                   c("clr_gallery_control_border"));
    // Only the theme rules pass through arg(); the page is changed by a plain replace, so its own
    // percent signs, as in "width: 100%", are left alone.
    return QString::fromUtf8(pszHtml).replace(QStringLiteral("@THEME@"), qsTheme);
}

// Writes the page with the current theme's colours to a fixed place in the temporary folder and
// returns the path. Each call overwrites the previous copy. If the file cannot be opened the path
// is returned all the same, and the view then finds whatever is already there.
QString writeLocalPage()
{
    const QString qsDir = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                              .filePath(QStringLiteral("wg-gallery"));
    QDir().mkpath(qsDir);
    const QString qsPath = QDir(qsDir).filePath(QStringLiteral("quotes.html"));
    // A local object, so the file is flushed and closed when the function returns, before the view
    // is told to load it.
    QFile file(qsPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(themedHtml(kLocalPage).toUtf8());
    return qsPath;
}

// The web view with its two sources; answers the page's queries and puts
// every page call in the log.
class CWebPanel : public Wg::CBaseWidget
{
public:
    // Builds the button row and the view, connects the view's signals and only then loads the
    // first source, so that no page call or end of loading is missed. The two buttons need no
    // connection, as their clicks arrive through handleEvent().
    explicit CWebPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_web_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        auto *pRow = new QHBoxLayout;
        pRow->addWidget(button(Button_LocalPage, QStringLiteral("本地页面"), this));
        pRow->addWidget(button(Button_HtmlText, QStringLiteral("HTML 文本"), this));
        m_pReadOut = new Wg::CSimpleTextWidget(QString(), this);
        m_pReadOut->setColorKey(QStringLiteral("clr_gallery_muted_text"));
        pRow->addWidget(m_pReadOut, 1);
        pLayout->addLayout(pRow);

        m_pView = new Wg::CCefWebView(this);
        // The view owns the scale helper, so the lambda is gone when the view is. At a scale of
        // 1.5 the minimum height becomes 345.
        GalleryWidgets::followScale(m_pView, [this] { m_pView->setMinimumHeight(scaled(230)); });
        pLayout->addWidget(m_pView);
        QObject::connect(m_pView, &Wg::CCefWebView::sigCefQueryRequestNotify, this,
                         [this](const Wg::QCefQuery &query) { answer(query); });
        // The two integers of the signal are not used. The arguments become text and are joined by
        // commas, so the method openOrderTicket with 600519 is reported as
        // "openOrderTicket(600519)".
        QObject::connect(m_pView, &Wg::CCefWebView::sigInvokeMethodNotify, this,
                         [this](int, int, const QString &qsMethod, const QList<QVariant> &args) {
                             QStringList listArgs;
                             for (const QVariant &v : args)
                                 listArgs << v.toString();
                             report(QStringLiteral("%1(%2)").arg(qsMethod, listArgs.join(", ")));
                         });
        // The success flag is ignored on purpose of the wait: a page that failed to load also ends
        // it, or "galleryPending" would stay set.
        QObject::connect(m_pView, &Wg::CCefWebView::loadFinished, this, [this](bool) {
            m_bLoaded = true;
            settleWhenShown();
        });
        showSource(Button_LocalPage);
    }

    // The page in view is shown again in the new theme's colours.
    void themeChanged() override
    {
        Wg::CBaseWidget::themeChanged();
        // The colours are written into the HTML itself, so the page must be built and loaded
        // again. Anything shown in it, such as the answer to a query, is reset by that.
        showSource(m_nSource);
    }

protected:
    void showEvent(QShowEvent *pEvent) override
    {
        // The page may finish loading while the panel is still hidden; this second call to
        // settleWhenShown() picks up that case.
        Wg::CBaseWidget::showEvent(pEvent);
        settleWhenShown();
    }
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CPushButton::Event_Clicked
            && (nParam1 == Button_LocalPage || nParam1 == Button_HtmlText))
            showSource(nParam1);
        // A click that was handled here still goes on to the base class, as do all other records.
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    void showSource(int nSource)
    {
        // Remembered so that themeChanged() can load the same source again.
        m_nSource = nSource;
        // Screenshots wait while this is set: until the page has loaded and
        // the engine has had time to paint it on screen.
        m_bLoaded = false;
        // Both flags are reset before the load starts. Doing it afterwards could wipe out the
        // result of a load that finished at once.
        setProperty("galleryPending", true);
        if (nSource == Button_HtmlText)
            m_pView->setHtml(themedHtml(kHtmlText));
        else
            m_pView->load(QUrl::fromLocalFile(writeLocalPage()));
    }
    // Called from the end of loading and from the show event, whichever comes last. It starts the
    // timer only when the page is loaded, the panel is visible and the wait is still on; 800 ms
    // later the property is cleared.
    void settleWhenShown()
    {
        const int nFirstFrameMs = 800;
        if (m_bLoaded && isVisible() && property("galleryPending").toBool())
            QTimer::singleShot(nFirstFrameMs, this,
                               [this] { setProperty("galleryPending", false); });
    }
    // Each query is reported first and then gets exactly one reply: fixed sample text for
    // "positions", and a failure with code 404 for any other request. A new query needs its own
    // branch before the last one.
    void answer(const Wg::QCefQuery &query)
    {
        report(QStringLiteral("query %1").arg(query.request()));
        if (query.request() == QLatin1String("positions"))
            query.reply(true,
                        QStringLiteral("终端答复：持仓 3 只，市值 512,380.00 元，"
                                       "可用资金 88,214.56 元"));
        else
            query.reply(false, QStringLiteral("unknown query"), 404);
    }
    // Shows the call beside the buttons and sends the same text out as a record, so the label and
    // the event log agree.
    void report(const QString &qsCall)
    {
        m_pReadOut->setText(QStringLiteral("页面调用：%1").arg(qsCall));
        deliverEvent(GalleryEvent_PageCall, 0, 0, qsCall, this);
    }

    Wg::CCefWebView *m_pView = nullptr;
    Wg::CSimpleTextWidget *m_pReadOut = nullptr;
    bool m_bLoaded = false;
    int m_nSource = Button_LocalPage;
};

// Opens the reserved-message dialog in either variant; the owner keeps the
// "show next time" choice.
class CNoticePanel : public Wg::CBaseWidget
{
public:
    explicit CNoticePanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_notice_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        auto *pRow = new QHBoxLayout;
        pRow->addWidget(button(Button_PlainNotice, QStringLiteral("系统预留信息"), this));
        pRow->addWidget(button(Button_CheckNotice, QStringLiteral("带“下次不再显示”"), this));
        pRow->addStretch(1);
        pLayout->addLayout(pRow);
        // The starting text says "yes" and changes only when a dialog reports a choice; it is not
        // read from anywhere at start.
        m_pChoice = new Wg::CSimpleTextWidget(QStringLiteral("下次登录时显示：是"), this);
        pLayout->addWidget(m_pChoice);
    }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CPushButton::Event_Clicked
            && (nParam1 == Button_PlainNotice || nParam1 == Button_CheckNotice))
            open(nParam1 == Button_CheckNotice);
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    void open(bool bWithCheckBox)
    {
        auto *pDialog = new Wg::CReservedMessageDialog(bWithCheckBox, this);
        // Every click creates a new dialog, which deletes itself when closed, so no pointer to it
        // is kept.
        pDialog->setAttribute(Qt::WA_DeleteOnClose);
        // Connected before the dialog is shown. The choice goes to the label and, as 1 or 0 in
        // param2, into a record.
        QObject::connect(pDialog, &Wg::CReservedMessageDialog::sigShowReserveMsg, this,
                         [this](bool bShow) {
                             m_pChoice->setText(bShow ? QStringLiteral("下次登录时显示：是")
                                                      : QStringLiteral("下次登录时显示：否"));
                             deliverEvent(GalleryEvent_ShowNextTime, 0, bShow ? 1 : 0,
                                          QStringLiteral("sigShowReserveMsg"), this);
                         });
        // The constants are raw UTF-8 bytes, so they are converted explicitly.
        pDialog->setMessage(QString::fromUtf8(kNoticeTitle), QString::fromUtf8(kNoticeTime),
                            QString::fromUtf8(kNoticeBody));
        // show() returns at once; the panel stays usable and the choice comes later through the
        // signal.
        pDialog->show();
    }

    Wg::CSimpleTextWidget *m_pChoice = nullptr;
};

// Owner of the password dialogs: reads the record's type and account key,
// and for the check dialog plays the broker's counter.
class CPasswordPanel : public Wg::CBaseWidget
{
public:
    explicit CPasswordPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_password_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        auto *pRow = new QHBoxLayout;
        m_pModifyButton = button(Button_ModifyPassword, QStringLiteral("修改密码"), this);
        m_pCheckButton = button(Button_CheckPassword, QStringLiteral("校验柜台密码"), this);
        pRow->addWidget(m_pModifyButton);
        pRow->addWidget(m_pCheckButton);
        pRow->addStretch(1);
        pLayout->addLayout(pRow);
        m_pResult = new Wg::CSimpleTextWidget(
            QStringLiteral("模拟柜台：%1 位数字的密码校验通过").arg(kCounterPasswordDigits), this);
        pLayout->addWidget(m_pResult);

        // Unlike the notice dialog, these two are created once and reused: each click only shows
        // them again below their button. The account key is therefore set just this once.
        m_pModify = new Wg::CModifyPasswordWidget(this);
        m_pModify->setAccountKey(QLatin1String(kAccountKey));
        m_pCheck = new Wg::CCheckPasswordWidget(this);
        m_pCheck->setAccountKey(QLatin1String(kAccountKey));
    }

protected:
    // Clicks open a dialog; the dialogs' own records come back to the same method with a parameter
    // block in pData. The block is read only if the pointer is not null, and the cast relies on
    // both events carrying a CModifyPasswordParam. The record is passed to the base class in every
    // case.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Button_ModifyPassword)
            m_pModify->showBelow(m_pModifyButton);
        else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Button_CheckPassword)
            m_pCheck->showBelow(m_pCheckButton);
        else if (nEventID == Wg::CModifyPasswordWidget::Event_ModifyPassword && pData)
            onModify(*static_cast<const Wg::CModifyPasswordParam *>(pData));
        else if (nEventID == Wg::CCheckPasswordWidget::Event_CheckPassword && pData)
            onCheck(*static_cast<const Wg::CModifyPasswordParam *>(pData));
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    static QString typeName(int nType)
    {
        // Only the fund type is tested, so any other value is shown as the trading password.
        return nType == Wg::CModifyPasswordParam::PasswordType_Fund ? QStringLiteral("资金密码")
                                                                    : QStringLiteral("交易密码");
    }
    // Accepts the request without looking at the passwords: it shows type and account and closes
    // the dialog. The password fields of the block must not be added to this text.
    void onModify(const Wg::CModifyPasswordParam &param)
    {
        m_pResult->setText(QStringLiteral("收到修改请求：%1，账户 %2")
                               .arg(typeName(param.passwordType), param.accountKey));
        m_pModify->close();
    }
    // Plays the counter: the entry passes if it has six characters and all are digits. "123456"
    // passes; "12345", "12a456" and an empty entry fail. The result goes to the panel's label and
    // back to the dialog that asked.
    void onCheck(const Wg::CModifyPasswordParam &param)
    {
        // The check dialog delivers what the user typed in the newPassword field.
        const QString &qsEntry = param.newPassword;
        const bool bMatch = qsEntry.size() == kCounterPasswordDigits
            && std::all_of(qsEntry.begin(), qsEntry.end(), [](QChar c) { return c.isDigit(); });
        m_pResult->setText(
            QStringLiteral("收到校验请求：%1，账户 %2 — %3")
                .arg(typeName(param.passwordType), param.accountKey,
                     bMatch ? QStringLiteral("校验通过") : QStringLiteral("柜台密码错误")));
        // The cast is unchecked and holds only because onCheck() is called for Event_CheckPassword
        // alone; do not call it for records from the other dialog.
        auto *pDialog = static_cast<Wg::CCheckPasswordWidget *>(param.sender);
        if (bMatch)
            pDialog->showCheckMsg(QString(), true);
        else
            pDialog->showCheckMsg(QStringLiteral("柜台密码错误，请重新输入"), false);
    }

    Wg::CMediumNormalButton *m_pModifyButton = nullptr;
    Wg::CMediumNormalButton *m_pCheckButton = nullptr;
    Wg::CSimpleTextWidget *m_pResult = nullptr;
    Wg::CModifyPasswordWidget *m_pModify = nullptr;
    Wg::CCheckPasswordWidget *m_pCheck = nullptr;
};

} // namespace

// Puts the three panels on the page, each in its own section. A section's body comes without a
// layout, so each gets one with no margins, and the panel is created as a child of that body.
QWidget *createDialogsWebPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Dialogs and web content"),
        QStringLiteral("The embedded web view, the reserved-message dialog built on it, and the "
                       "dialogs that change or confirm a trading or fund password."),
        pParent);

    QWidget *pWebBody = pPage->addSection(
        QStringLiteral("Web view"),
        QStringLiteral("A local page of quotes: its 查询持仓 button asks the terminal for the "
                       "positions (answered by the host), a double click on a row calls the host "
                       "to open an order ticket; both calls show in the log. HTML 文本 shows a "
                       "text at the local blank page's address."));
    auto *pWebLayout = new QVBoxLayout(pWebBody);
    pWebLayout->setContentsMargins(0, 0, 0, 0);
    pWebLayout->addWidget(new CWebPanel(pWebBody));

    QWidget *pNoticeBody = pPage->addSection(
        QStringLiteral("Reserved message"),
        QStringLiteral("The back office's notice in its own page; the variant with the check box "
                       "reports the choice with sigShowReserveMsg."),
        true);
    auto *pNoticeLayout = new QVBoxLayout(pNoticeBody);
    pNoticeLayout->setContentsMargins(0, 0, 0, 0);
    pNoticeLayout->addWidget(new CNoticePanel(pNoticeBody));

    QWidget *pPasswordBody = pPage->addSection(
        QStringLiteral("Password dialogs"),
        QStringLiteral("Change the trading or fund password (records 158), or check the "
                       "counter's password (159, answered by a simulated counter). The owner "
                       "shows only the type and the account."),
        true);
    auto *pPasswordLayout = new QVBoxLayout(pPasswordBody);
    pPasswordLayout->setContentsMargins(0, 0, 0, 0);
    pPasswordLayout->addWidget(new CPasswordPanel(pPasswordBody));
    return pPage;
}
