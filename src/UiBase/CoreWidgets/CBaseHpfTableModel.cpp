/*
 * Keeps a table column by column in typed vectors: 64-bit integers, doubles, or texts stored as
 * integer codes into a per-column dictionary. Columns are defined first, then filled, either by
 * whole column or by rows. beginFill and endFill bracket a bulk load in one model reset, and the
 * row count is settled at its end as the length of the shortest column. Sorting, filtering and
 * listing distinct values reduce each cell to a plain number where they can (the value, a
 * dictionary code, or a double rounded to the decimals shown), so few strings are built per row.
 * Rows passed in are data rows, that is, positions in these vectors.
 */
#include "CoreWidgets/CBaseHpfTableModel.h"

#include "CoreWidgets/TableText.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <cmath>
#include <limits>
#include <utility>

namespace Wg {

namespace {

// Decimals beyond this would overflow the rounded 64-bit keys of big prices.
constexpr int kMaxDecimals = 9;

// NaN has no place in an order; it sorts first, as the lowest value.
double sortKey(double dValue)
{
    // A NaN compares false with everything, which would break the strict ordering std::sort relies
    // on, so it is mapped to minus infinity and ties with a real minus infinity.
    return std::isnan(dValue) ? -std::numeric_limits<double>::infinity() : dValue;
}

// Reorders row numbers by a key computed once per row rather than in each comparison. Rows {7, 3,
// 5} with keys 2, 1, 2 become the pairs (2,0), (1,1), (2,2); ascending gives 3, 7, 5 and
// descending 7, 5, 3. Keys of type double must not be NaN, which is why callers pass them through
// sortKey.
template<typename Key, typename KeyFn>
void sortByKeys(QVector<int> &vecRows, Qt::SortOrder order, KeyFn key)
{
    // (key, position): ties keep the incoming order, so the sort is stable.
    std::vector<std::pair<Key, int>> vecPairs;
    vecPairs.reserve(size_t(vecRows.size()));
    for (int i = 0; i < vecRows.size(); ++i)
        vecPairs.emplace_back(key(vecRows.at(i)), i);
    if (order == Qt::AscendingOrder) {
        std::sort(vecPairs.begin(), vecPairs.end());
    } else {
        // Only the key is compared in reverse. Reversing the whole pair would also turn round the
        // rows with equal keys.
        std::sort(vecPairs.begin(), vecPairs.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? b.first < a.first : a.second < b.second;
        });
    }
    // The pairs hold positions in the incoming order, so that order must be copied before vecRows
    // is overwritten.
    const QVector<int> vecOld = vecRows;
    for (int i = 0; i < vecRows.size(); ++i)
        vecRows[i] = vecOld.at(vecPairs[size_t(i)].second);
}

// The rounded key of a shown number (its text at nDecimals without the
// point), when it fits 64 bits; NaN, infinities and numbers too large for the
// column's decimals have none and are told apart by their shown text instead
// (llround of those is unspecified).
// True when a product dValue * 10^decimals lies so near a half that it may
// round the other way than the shown text (1.115 shows "1.11" but 1.115 * 100
// is 111.5): the shown text decides there.
bool nearHalf(double dScaled)
{
    // Rounding error of the product, in ulps of the result.
    constexpr double kProductUlps = 4.0;
    // Distance of the fractional part from one half, whatever the sign: 111.5 gives 0, 111.25
    // gives 0.25.
    const double dHalfDistance = std::fabs(std::fabs(dScaled - std::trunc(dScaled)) - 0.5);
    // The tolerance grows with the product, as its rounding error does: about 1e-13 at 111.5. From
    // 2^49 upwards it reaches 0.5, the largest distance possible, so every such product counts as
    // near a half.
    return dHalfDistance
        <= std::fabs(dScaled) * kProductUlps * std::numeric_limits<double>::epsilon();
}

// Gives doubles that show the same text the same integer: with 2 decimals, 1.234 and 1.2301 both
// show "1.23" and get 123. dScale must be 10^nDecimals. When the result is false, nKey is left as
// it was.
bool roundedKey(double dValue, int nDecimals, double dScale, qint64 &nKey)
{
    // Just below 2^63, so the rounded value cannot overflow.
    constexpr double kKeyLimit = 9.2e18;
    const double dScaled = dValue * dScale;
    // Tested on the product, not the value, so a finite value that overflows when scaled is turned
    // away too. This has to come before llround.
    if (!std::isfinite(dScaled) || std::fabs(dScaled) >= kKeyLimit)
        return false;
    nKey = std::llround(dScaled);
    // For 1.115 with 2 decimals llround gives 112, while the text "1.11" without its point gives
    // 111, and 111 becomes the key. Building the text is slow, so it is done only for these
    // doubtful products.
    if (nearHalf(dScaled)) {
        QString qsText = QString::number(dValue, 'f', nDecimals);
        qsText.remove(QLatin1Char('.'));
        bool bOk = false;
        const qint64 nTextKey = qsText.toLongLong(&bOk);
        // Should the digits not parse as a 64-bit integer, the rounded product stays as the key.
        if (bOk)
            nKey = nTextKey;
    }
    return true;
}

// Appends the text QString::number(dValue, 'f', nDecimals) gives, from the
// rounded product where that is certainly its digits; false (nothing
// appended) for the others: near a half, beyond 2^53 (digits the product
// lost), a negative value shown as zero, NaN and infinities.
bool appendFixed(QByteArray &baOut, double dValue, int nDecimals, double dScale)
{
    // Up to this size a double can hold every integer exactly; above it the product may be missing
    // its last digits.
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    const double dScaled = dValue * dScale;
    // Written as a negated "less than" so that a NaN, for which the comparison is false, is
    // refused as well.
    if (!(std::fabs(dScaled) < kExactLimit) || nearHalf(dScaled))
        return false;
    const qint64 nKey = std::llround(dScaled);
    // The integer 0 cannot carry the minus sign: -0.001 with 2 decimals rounds to 0 and its sign
    // would be lost.
    if (nKey == 0 && std::signbit(dValue))
        return false;
    constexpr int kMaxDigits = 40; // 2^53 has 16 digits, plus 15 decimals and "-0."
    // The digits come out lowest first, so the buffer is filled from its end backwards. Key 1234
    // with 2 decimals writes 4, 3, the point, 2, 1 and reads "12.34".
    char szText[kMaxDigits];
    char *pEnd = szText + sizeof(szText);
    char *p = pEnd;
    quint64 uDigits = quint64(nKey < 0 ? -nKey : nKey);
    // Runs exactly nDecimals times even when the digits are used up, which pads with zeros: key 5
    // with 2 decimals writes 5, then 0, giving the "05" of "0.05".
    for (int i = 0; i < nDecimals; ++i) {
        *--p = char('0' + uDigits % 10);
        uDigits /= 10;
    }
    if (nDecimals > 0)
        *--p = '.';
    // A do loop, so that at least one digit stands before the point even when nothing is left of
    // the number.
    do {
        *--p = char('0' + uDigits % 10);
        uDigits /= 10;
    } while (uDigits != 0);
    if (nKey < 0)
        *--p = '-';
    baOut.append(p, int(pEnd - p));
    return true;
}

// Drops the rows the predicate refuses and keeps the others in their incoming order, so filtering
// does not disturb an earlier sort.
template<typename Pred> void keepRows(QVector<int> &vecRows, Pred accept)
{
    auto end
        = std::remove_if(vecRows.begin(), vecRows.end(), [&](int nRow) { return !accept(nRow); });
    vecRows.erase(end, vecRows.end());
}

} // namespace

// Storage of one column. eType decides which vector holds the cells: vecInts, vecDoubles or
// vecCodes; the other two stay empty. For text, vecCodes holds one index into vecDictionary per
// row, and hashCodes maps each text back to that index, so these three must be changed together.
struct CBaseHpfTableModel::Column
{
    EColumnType eType = Column_Text;
    int nDecimals = kDefaultDecimals;
    QVector<qint64> vecInts;
    QVector<double> vecDoubles;
    QVector<int> vecCodes;
    QVector<QString> vecDictionary;
    QHash<QString, int> hashCodes;

    // Number of cells held by the vector in use. It can differ between columns during a fill.
    int size() const
    {
        switch (eType) {
        case Column_Int:
            return vecInts.size();
        case Column_Double:
            return vecDoubles.size();
        default:
            return vecCodes.size();
        }
    }
};

CBaseHpfTableModel::CBaseHpfTableModel(QObject *pParent)
    : CBaseTableModel(pParent)
{
}

CBaseHpfTableModel::~CBaseHpfTableModel() = default;

// Replaces the column layout and drops all rows. Columns without an entry in vecTypes become text
// columns, and number columns are aligned right.
void CBaseHpfTableModel::setColumns(const QStringList &listHeaders,
                                    const QVector<EColumnType> &vecTypes)
{
    beginDataReset();
    // Sort and filters named the old columns.
    forgetSortAndFilters();
    // Cleared before resizing so that no old column survives with its cells, type or decimals.
    m_vecColumns.clear();
    m_vecColumns.resize(listHeaders.size());
    for (int i = 0; i < m_vecColumns.size(); ++i)
        m_vecColumns[i].eType = vecTypes.value(i, Column_Text);
    m_nRows = 0;
    endDataReset();
    setHeaders(listHeaders);
    for (int i = 0; i < m_vecColumns.size(); ++i) {
        if (m_vecColumns.at(i).eType != Column_Text)
            setColumnAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
}

CBaseHpfTableModel::EColumnType CBaseHpfTableModel::columnType(int nColumn) const
{
    // An index out of range reads as a text column, so a caller for which text is a valid answer
    // has to check the range itself.
    return nColumn >= 0 && nColumn < m_vecColumns.size() ? m_vecColumns.at(nColumn).eType
                                                         : Column_Text;
}

void CBaseHpfTableModel::setColumnDecimals(int nColumn, int nDecimals)
{
    if (nColumn < 0 || nColumn >= m_vecColumns.size())
        return;
    // Clamped to 0..9, so a request for 12 decimals gives 9.
    nDecimals = qBound(0, nDecimals, kMaxDecimals);
    if (m_vecColumns.at(nColumn).nDecimals == nDecimals)
        return;
    m_vecColumns[nColumn].nDecimals = nDecimals;
    // The stored doubles keep their full precision; only the texts drawn from them change, hence
    // the display role alone.
    if (rowCount() > 0)
        emit dataChanged(index(0, nColumn), index(rowCount() - 1, nColumn), { Qt::DisplayRole });
}

int CBaseHpfTableModel::columnDecimals(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_vecColumns.size() ? m_vecColumns.at(nColumn).nDecimals
                                                         : kDefaultDecimals;
}

// Prepares the vector that grows per row. A text column's dictionary is not reserved, as it grows
// only with the distinct texts.
void CBaseHpfTableModel::reserve(int nRows)
{
    for (Column &column : m_vecColumns) {
        switch (column.eType) {
        case Column_Int:
            column.vecInts.reserve(nRows);
            break;
        case Column_Double:
            column.vecDoubles.reserve(nRows);
            break;
        default:
            column.vecCodes.reserve(nRows);
        }
    }
}

// Opens a bulk load. Calls do not nest: a second beginFill does nothing, and the first endFill
// closes the load.
void CBaseHpfTableModel::beginFill()
{
    if (m_bFilling)
        return;
    m_bFilling = true;
    beginDataReset();
}

void CBaseHpfTableModel::endFill()
{
    if (!m_bFilling)
        return;
    m_bFilling = false;
    // The count must be right before the reset ends, because views may read the model again at
    // that moment.
    recountRows();
    endDataReset();
}

// Takes the shortest column as the row count: lengths 5, 5 and 3 give 3 rows. Any row below
// m_nRows is therefore present in every column. Without columns the count is 0, not the starting
// maximum.
void CBaseHpfTableModel::recountRows()
{
    int nRows = m_vecColumns.isEmpty() ? 0 : std::numeric_limits<int>::max();
    for (const Column &column : qAsConst(m_vecColumns))
        nRows = std::min(nRows, column.size());
    m_nRows = nRows;
}

void CBaseHpfTableModel::setIntColumn(int nColumn, const QVector<qint64> &vecValues)
{
    // A negative index reads as text and so already fails the type test.
    if (columnType(nColumn) != Column_Int || nColumn >= m_vecColumns.size())
        return;
    // A call outside a fill wraps itself in a reset of its own. Inside one, the caller's endFill
    // closes it, so several columns can be set while their lengths still differ.
    const bool bOwnFill = !m_bFilling;
    beginFill();
    m_vecColumns[nColumn].vecInts = vecValues;
    if (bOwnFill)
        endFill();
}

void CBaseHpfTableModel::setDoubleColumn(int nColumn, const QVector<double> &vecValues)
{
    if (columnType(nColumn) != Column_Double || nColumn >= m_vecColumns.size())
        return;
    const bool bOwnFill = !m_bFilling;
    beginFill();
    m_vecColumns[nColumn].vecDoubles = vecValues;
    if (bOwnFill)
        endFill();
}

void CBaseHpfTableModel::setTextColumn(int nColumn, const QVector<QString> &vecValues)
{
    // The range is tested explicitly here, since columnType answers Column_Text for a bad index
    // and the type test alone would let it through.
    if (nColumn < 0 || nColumn >= m_vecColumns.size() || columnType(nColumn) != Column_Text)
        return;
    const bool bOwnFill = !m_bFilling;
    beginFill();
    Column &column = m_vecColumns[nColumn];
    // Old codes mean nothing without the old dictionary, so all three are emptied before the new
    // texts are coded.
    column.vecCodes.clear();
    column.vecDictionary.clear();
    column.hashCodes.clear();
    column.vecCodes.reserve(vecValues.size());
    for (const QString &qsText : vecValues)
        column.vecCodes.append(codeOf(column, qsText));
    if (bOwnFill)
        endFill();
}

// Returns the code of a text, adding it to the dictionary when it is new. Codes follow first
// appearance: "A", "B", "A" give 0, 1, 0. A new code equals the dictionary size before the append,
// which keeps code and position the same.
int CBaseHpfTableModel::codeOf(Column &column, const QString &qsText)
{
    auto it = column.hashCodes.constFind(qsText);
    if (it != column.hashCodes.constEnd())
        return it.value();
    const int nCode = column.vecDictionary.size();
    column.vecDictionary.append(qsText);
    column.hashCodes.insert(qsText, nCode);
    return nCode;
}

// Adds one cell converted to the column's type. An invalid variant is stored as 0, 0.0 or an empty
// text, so the column still grows by one.
void CBaseHpfTableModel::appendValue(Column &column, const QVariant &value)
{
    switch (column.eType) {
    case Column_Int:
        column.vecInts.append(value.toLongLong());
        break;
    case Column_Double:
        column.vecDoubles.append(value.toDouble());
        break;
    default:
        column.vecCodes.append(codeOf(column, value.toString()));
    }
}

void CBaseHpfTableModel::appendRow(const QVariantList &listValues)
{
    appendRows({ listValues });
}

void CBaseHpfTableModel::appendRows(const QVector<QVariantList> &vecRows)
{
    if (vecRows.isEmpty() || m_vecColumns.isEmpty())
        return;
    const int nFirst = m_nRows;
    for (const QVariantList &listValues : vecRows) {
        // value(i) yields an invalid variant where a row is too short, so every column gets a cell
        // and the lengths stay in step. Surplus values are ignored.
        for (int i = 0; i < m_vecColumns.size(); ++i)
            appendValue(m_vecColumns[i], listValues.value(i));
    }
    m_nRows += vecRows.size();
    // During a fill the reset announces the rows, and endFill counts them anew.
    if (!m_bFilling)
        dataRowsAppended(nFirst, m_nRows - 1);
}

// Removes the rows but keeps the columns with their types and decimals. Unlike setColumns, it does
// not call forgetSortAndFilters.
void CBaseHpfTableModel::clearRows()
{
    beginDataReset();
    for (Column &column : m_vecColumns) {
        column.vecInts.clear();
        column.vecDoubles.clear();
        column.vecCodes.clear();
        column.vecDictionary.clear();
        column.hashCodes.clear();
    }
    m_nRows = 0;
    endDataReset();
}

bool CBaseHpfTableModel::setValue(int nDataRow, int nColumn, const QVariant &value)
{
    if (nDataRow < 0 || nDataRow >= m_nRows || nColumn < 0 || nColumn >= m_vecColumns.size())
        return false;
    Column &column = m_vecColumns[nColumn];
    switch (column.eType) {
    case Column_Int:
        column.vecInts[nDataRow] = value.toLongLong();
        break;
    case Column_Double:
        column.vecDoubles[nDataRow] = value.toDouble();
        break;
    default:
        // The replaced text stays in the dictionary, since other rows may share its code. Entries
        // no row uses can therefore build up.
        column.vecCodes[nDataRow] = codeOf(column, value.toString());
    }
    // Sent after the store, so a listener that reads the cell gets the new value.
    emit sigCellChanged(nDataRow, nColumn);
    return true;
}

// Writes a double without wrapping it in a QVariant. Other column types and bad indexes go through
// setValue, which converts the number or returns false.
bool CBaseHpfTableModel::setDouble(int nDataRow, int nColumn, double dValue)
{
    if (nDataRow < 0 || nDataRow >= m_nRows || columnType(nColumn) != Column_Double
        || nColumn >= m_vecColumns.size())
        return setValue(nDataRow, nColumn, dValue);
    m_vecColumns[nColumn].vecDoubles[nDataRow] = dValue;
    emit sigCellChanged(nDataRow, nColumn);
    return true;
}

// Gives the stored value, with doubles unrounded; cellText gives them as shown.
QVariant CBaseHpfTableModel::value(int nDataRow, int nColumn) const
{
    if (nDataRow < 0 || nDataRow >= m_nRows || nColumn < 0 || nColumn >= m_vecColumns.size())
        return QVariant();
    const Column &column = m_vecColumns.at(nColumn);
    switch (column.eType) {
    case Column_Int:
        return column.vecInts.at(nDataRow);
    case Column_Double:
        return column.vecDoubles.at(nDataRow);
    default:
        return column.vecDictionary.at(column.vecCodes.at(nDataRow));
    }
}

double CBaseHpfTableModel::doubleValue(int nDataRow, int nColumn) const
{
    if (nDataRow < 0 || nDataRow >= m_nRows || nColumn < 0 || nColumn >= m_vecColumns.size())
        return 0.0;
    const Column &column = m_vecColumns.at(nColumn);
    switch (column.eType) {
    case Column_Int:
        return double(column.vecInts.at(nDataRow));
    case Column_Double:
        return column.vecDoubles.at(nDataRow);
    default:
        // A text that is not a number gives 0.0.
        return column.vecDictionary.at(column.vecCodes.at(nDataRow)).toDouble();
    }
}

QString CBaseHpfTableModel::cellText(int nDataRow, int nColumn) const
{
    if (nDataRow < 0 || nDataRow >= m_nRows || nColumn < 0 || nColumn >= m_vecColumns.size())
        return QString();
    const Column &column = m_vecColumns.at(nColumn);
    switch (column.eType) {
    case Column_Int:
        return QString::number(column.vecInts.at(nDataRow));
    case Column_Double:
        return QString::number(column.vecDoubles.at(nDataRow), 'f', column.nDecimals);
    default:
        return column.vecDictionary.at(column.vecCodes.at(nDataRow));
    }
}

// Writes a cell straight into the byte buffer, without a temporary QString for integers and most
// doubles.
void CBaseHpfTableModel::appendCsvField(QByteArray &baOut, int nDataRow, int nColumn, bool bQuote,
                                        char chSeparator) const
{
    if (nDataRow < 0 || nDataRow >= m_nRows || nColumn < 0 || nColumn >= m_vecColumns.size())
        return;
    const Column &column = m_vecColumns.at(nColumn);
    switch (column.eType) {
    case Column_Int:
        TableText::appendInteger(baOut, column.vecInts.at(nDataRow));
        return;
    case Column_Double:
        // appendFixed leaves the buffer untouched when it refuses, so the base class can write the
        // whole field without leaving half a number before it.
        if (!appendFixed(baOut, column.vecDoubles.at(nDataRow), column.nDecimals, keyScale(column)))
            CBaseTableModel::appendCsvField(baOut, nDataRow, nColumn, bQuote, chSeparator);
        return;
    default:
        TableText::appendUtf8Field(baOut, column.vecDictionary.at(column.vecCodes.at(nDataRow)),
                                   chSeparator, bQuote);
    }
}

// 10^decimals, the factor behind the rounded keys: 100 for 2 decimals. At 9 decimals, numbers up
// to about 9.2e9 still get a 64-bit key.
double CBaseHpfTableModel::keyScale(const Column &column)
{
    return std::pow(10.0, column.nDecimals);
}

// Lists at most nLimit different texts of a column. Texts come in dictionary order, not sorted.
QStringList CBaseHpfTableModel::distinctTexts(int nColumn, int nLimit) const
{
    QStringList list;
    if (nColumn < 0 || nColumn >= m_vecColumns.size())
        return list;
    const Column &column = m_vecColumns.at(nColumn);
    if (column.eType == Column_Text) {
        // Marks the codes the rows really use, because setValue can leave dictionary entries that
        // no row refers to.
        QVector<bool> vecUsed(column.vecDictionary.size(), false);
        for (int i = 0; i < m_nRows; ++i)
            vecUsed[column.vecCodes.at(i)] = true;
        for (int nCode = 0; nCode < vecUsed.size() && list.size() < nLimit; ++nCode) {
            if (vecUsed.at(nCode))
                list.append(column.vecDictionary.at(nCode));
        }
        return list;
    }
    // Numbers: distinct by their shown text, in ascending order.
    if (column.eType == Column_Int) {
        // Only the first m_nRows cells count, as a column may be longer than the shortest one. All
        // are sorted before the limit applies, so the list holds the smallest values.
        std::vector<qint64> vecKeys(column.vecInts.begin(), column.vecInts.begin() + m_nRows);
        std::sort(vecKeys.begin(), vecKeys.end());
        vecKeys.erase(std::unique(vecKeys.begin(), vecKeys.end()), vecKeys.end());
        for (size_t i = 0; i < vecKeys.size() && list.size() < nLimit; ++i)
            list.append(QString::number(vecKeys[i]));
        return list;
    }
    // Numbers without a rounded key lie below or above every keyed one.
    const double dScale = keyScale(column);
    std::vector<qint64> vecKeys;
    std::vector<double> vecLow, vecHigh;
    vecKeys.reserve(size_t(m_nRows));
    for (int i = 0; i < m_nRows; ++i) {
        const double dValue = column.vecDoubles.at(i);
        qint64 nKey = 0;
        if (roundedKey(dValue, column.nDecimals, dScale, nKey))
            vecKeys.push_back(nKey);
        else if (sortKey(dValue) < 0)
            vecLow.push_back(dValue);
        else
            vecHigh.push_back(dValue);
    }
    std::sort(vecKeys.begin(), vecKeys.end());
    vecKeys.erase(std::unique(vecKeys.begin(), vecKeys.end()), vecKeys.end());
    auto byOrder = [](double a, double b) { return sortKey(a) < sortKey(b); };
    std::sort(vecLow.begin(), vecLow.end(), byOrder);
    std::sort(vecHigh.begin(), vecHigh.end(), byOrder);
    // Numbers without a key are not made unique beforehand, so repeated NaNs or infinities are
    // caught here by their text.
    QSet<QString> setSeen;
    auto appendText = [&](double dShown) {
        const QString qsText = QString::number(dShown, 'f', column.nDecimals);
        if (list.size() < nLimit && !setSeen.contains(qsText)) {
            setSeen.insert(qsText);
            list.append(qsText);
        }
    };
    for (const double dValue : vecLow)
        appendText(dValue);
    // Dividing turns a key back into a number with the same shown text: 123 / 100 prints as
    // "1.23".
    for (const qint64 nKey : vecKeys)
        appendText(double(nKey) / dScale);
    for (const double dValue : vecHigh)
        appendText(dValue);
    return list;
}

// Estimates the memory held by cells and dictionary texts. It uses capacities, so reserved but
// unused room counts, and a QString character takes 2 bytes. The hash is not included.
qint64 CBaseHpfTableModel::cellBytes() const
{
    qint64 nBytes = 0;
    for (const Column &column : m_vecColumns) {
        nBytes += qint64(column.vecInts.capacity()) * qint64(sizeof(qint64));
        nBytes += qint64(column.vecDoubles.capacity()) * qint64(sizeof(double));
        nBytes += qint64(column.vecCodes.capacity()) * qint64(sizeof(int));
        for (const QString &qsText : column.vecDictionary)
            nBytes += qint64(sizeof(QString)) + qsText.capacity() * 2;
    }
    return nBytes;
}

// Gives each dictionary code its place in natural order, so that sorting rows compares integers
// instead of texts. The natural key is built once per distinct text.
QVector<int> CBaseHpfTableModel::textRanks(const Column &column) const
{
    QVector<int> vecByOrder(column.vecDictionary.size());
    std::iota(vecByOrder.begin(), vecByOrder.end(), 0);
    QVector<QString> vecKeys;
    vecKeys.reserve(column.vecDictionary.size());
    for (const QString &qsText : column.vecDictionary)
        vecKeys.append(naturalSortKey(qsText));
    std::sort(vecByOrder.begin(), vecByOrder.end(), [&](int a, int b) {
        // Equal keys are ordered by code, which gives every code a rank of its own and a
        // repeatable result.
        return vecKeys.at(a) != vecKeys.at(b) ? vecKeys.at(a) < vecKeys.at(b) : a < b;
    });
    QVector<int> vecRanks(vecByOrder.size());
    // Inverts the order: for the dictionary "b", "c", "a", vecByOrder is {2, 0, 1} and the ranks
    // by code are {1, 2, 0}.
    for (int i = 0; i < vecByOrder.size(); ++i)
        vecRanks[vecByOrder.at(i)] = i;
    return vecRanks;
}

// Compares two data rows of a column. Column and rows must be valid, as they are not checked here.
bool CBaseHpfTableModel::lessThan(int nColumn, int nLeft, int nRight) const
{
    const Column &column = m_vecColumns.at(nColumn);
    switch (column.eType) {
    case Column_Int:
        return column.vecInts.at(nLeft) < column.vecInts.at(nRight);
    case Column_Double:
        return sortKey(column.vecDoubles.at(nLeft)) < sortKey(column.vecDoubles.at(nRight));
    default:
        return CBaseTableModel::lessThan(nColumn, nLeft, nRight);
    }
}

void CBaseHpfTableModel::sortDataRows(int nColumn, Qt::SortOrder order, QVector<int> &vecRows) const
{
    const Column &column = m_vecColumns.at(nColumn);
    switch (column.eType) {
    case Column_Int:
        sortByKeys<qint64>(vecRows, order, [&](int nRow) { return column.vecInts.at(nRow); });
        break;
    case Column_Double:
        sortByKeys<double>(vecRows, order,
                           [&](int nRow) { return sortKey(column.vecDoubles.at(nRow)); });
        break;
    default: {
        // Computed once before the sort; each row then needs just two look-ups, row to code and
        // code to rank.
        const QVector<int> vecRanks = textRanks(column);
        sortByKeys<int>(vecRows, order,
                        [&](int nRow) { return vecRanks.at(column.vecCodes.at(nRow)); });
    }
    }
}

// Removes from vecRows the rows whose cell in this column fails the filter. nColumn must be valid.
void CBaseHpfTableModel::filterDataRows(int nColumn, const CBaseTableColumnFilter &filter,
                                        QVector<int> &vecRows) const
{
    const Column &column = m_vecColumns.at(nColumn);
    const QStringList listFragments = lowerFragments(filter);
    if (column.eType == Column_Text) {
        // One test per dictionary entry, then a flat look-up per row.
        QVector<bool> vecAccepted(column.vecDictionary.size());
        for (int nCode = 0; nCode < vecAccepted.size(); ++nCode)
            vecAccepted[nCode]
                = textAccepted(column.vecDictionary.at(nCode), filter, listFragments);
        keepRows(vecRows, [&](int nRow) { return vecAccepted.at(column.vecCodes.at(nRow)); });
        return;
    }
    // A search looks for fragments inside the shown text, which a numeric key cannot answer, so
    // the base class handles it.
    if (filter.nMode == CBaseTableColumnFilter::Mode_Search) {
        CBaseTableModel::filterDataRows(nColumn, filter, vecRows);
        return;
    }
    // Values compare as the numbers their texts show; a number without a
    // rounded key (NaN, infinity, too large) compares by its shown text.
    if (column.eType == Column_Int) {
        QSet<qint64> setKeys;
        for (const QString &qsValue : filter.setValues) {
            bool bOk = false;
            const qint64 nValue = qsValue.toLongLong(&bOk);
            // Filter values that are not whole numbers cannot equal an integer cell and are
            // skipped.
            if (bOk)
                setKeys.insert(nValue);
        }
        keepRows(vecRows, [&](int nRow) { return setKeys.contains(column.vecInts.at(nRow)); });
        return;
    }
    const double dScale = keyScale(column);
    QSet<qint64> setKeys;
    for (const QString &qsValue : filter.setValues) {
        bool bOk = false;
        const double dValue = qsValue.toDouble(&bOk);
        qint64 nKey = 0;
        // Filter texts get keys by the same rounding as the cells: with 2 decimals the text "1.11"
        // gives 111, and so does a cell of 1.115. As the column's present decimals are used, a
        // chosen "1.234" also matches as 123.
        if (bOk && roundedKey(dValue, column.nDecimals, dScale, nKey))
            setKeys.insert(nKey);
    }
    keepRows(vecRows, [&](int nRow) {
        const double dValue = column.vecDoubles.at(nRow);
        qint64 nKey = 0;
        if (roundedKey(dValue, column.nDecimals, dScale, nKey))
            return setKeys.contains(nKey);
        // Cells such as NaN have no key, and their filter texts were left out of setKeys as well,
        // so both sides are matched as text.
        return filter.setValues.contains(QString::number(dValue, 'f', column.nDecimals));
    });
}

} // namespace Wg
