#pragma once

// What a password dialog hands to its owner with records 158 and 159: which
// password, for which account, and the entries. The record carries a pointer
// to it that is valid during the delivery only; the dialog clears its copy
// right after.

#include <QString>

namespace Wg {

class CModifyPasswordParam
{
public:
    enum EPasswordType {
        PasswordType_None = -1,
        PasswordType_Trade = 0,
        PasswordType_Fund = 1,
    };

    CModifyPasswordParam() = default;
    CModifyPasswordParam(const CModifyPasswordParam &other) = default;
    CModifyPasswordParam(CModifyPasswordParam &&other) = default;
    CModifyPasswordParam &operator=(const CModifyPasswordParam &other) = default;
    CModifyPasswordParam &operator=(CModifyPasswordParam &&other) = default;
    ~CModifyPasswordParam();

    int passwordType = PasswordType_None;
    QString accountKey;
    QString spareText;
    QString newPassword;
    // The check dialog sets itself; the change dialog leaves it null.
    void *sender = nullptr;
    // The change dialog: the old password, which the owner needs to verify
    // the change. Empty from the check dialog.
    QString oldPassword;
};

} // namespace Wg
