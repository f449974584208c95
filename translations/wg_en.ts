<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>全部保存</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>全部是</source>
        <translation>Yes to All</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>全部否</source>
        <translation>No to All</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don't Save</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore defaults</translation>
    </message>
</context>
<context>
    <name>Wg::CBaseTableColumnFilterWidget</name>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Wg::CBaseTableEngine</name>
    <message>
        <source>锁定布局</source>
        <translation>Lock layout</translation>
    </message>
    <message>
        <source>调整列宽</source>
        <translation>Adjust column widths</translation>
    </message>
    <message>
        <source>调整行高</source>
        <translation>Adjust row height</translation>
    </message>
    <message>
        <source>列设置</source>
        <translation>Column settings</translation>
    </message>
    <message>
        <source>恢复默认布局</source>
        <translation>Restore default layout</translation>
    </message>
    <message>
        <source>取消排序</source>
        <translation>Clear sorting</translation>
    </message>
    <message>
        <source>清除筛选</source>
        <translation>Clear filter</translation>
    </message>
    <message>
        <source>复制数据</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>解锁布局</source>
        <translation>Unlock layout</translation>
    </message>
    <message>
        <source>数据.csv</source>
        <translation>data.csv</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>正在导出数据…</source>
        <translation>Exporting data…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Wg::CBaseTableRowSettingWidget</name>
    <message>
        <source>行高</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 像素</source>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>Wg::CCheckPasswordWidget</name>
    <message>
        <source>新 密 码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>请输入柜台密码进行校验</source>
        <translation>Enter the counter password to verify</translation>
    </message>
    <message>
        <source>新密码不能为空</source>
        <translation>The new password cannot be empty</translation>
    </message>
    <message>
        <source>确认密码不能为空</source>
        <translation>Please confirm the new password</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>The two passwords do not match</translation>
    </message>
</context>
<context>
    <name>Wg::CConstKeyboard</name>
    <message>
        <source>常用量设置</source>
        <translation>Frequent values settings</translation>
    </message>
    <message>
        <source>常量%1</source>
        <translation>Constant %1</translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>九</source>
        <translation>9</translation>
    </message>
</context>
<context>
    <name>Wg::CCustomWindow</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
</context>
<context>
    <name>Wg::CExpandHeaderWidget</name>
    <message>
        <source>自动隐藏</source>
        <translation>Auto-hide</translation>
    </message>
    <message>
        <source>锁定面板</source>
        <translation>Lock panel</translation>
    </message>
</context>
<context>
    <name>Wg::CFloaterToolWindow</name>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Wg::CModifyPasswordWidget</name>
    <message>
        <source>交易密码</source>
        <translation>Trading password</translation>
    </message>
    <message>
        <source>资金密码</source>
        <translation>Fund password</translation>
    </message>
    <message>
        <source>旧 密 码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>新 密 码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>确认密码</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>The two passwords do not match</translation>
    </message>
    <message>
        <source>新密码不能为空</source>
        <translation>The new password cannot be empty</translation>
    </message>
    <message>
        <source>确认密码不能为空</source>
        <translation>Please confirm the new password</translation>
    </message>
    <message>
        <source>旧密码不能为空</source>
        <translation>The old password cannot be empty</translation>
    </message>
</context>
<context>
    <name>Wg::CMultiParamFilterWidget</name>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>Wg::CMultiParamsTable</name>
    <message>
        <source>最新价 %1 %2</source>
        <translation>Last price %1 %2</translation>
    </message>
</context>
<context>
    <name>Wg::CParamCellMessage</name>
    <message>
        <source>只能输入整数 %1</source>
        <translation>Only the integer %1 is allowed</translation>
    </message>
    <message>
        <source>请输入不小于 %1 的整数</source>
        <translation>Enter an integer of at least %1</translation>
    </message>
    <message>
        <source>请输入 %1 到 %2 之间的整数</source>
        <translation>Enter an integer from %1 to %2</translation>
    </message>
    <message>
        <source>非法值</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>请输入不小于 %1 的浮点数</source>
        <translation>Enter a number of at least %1</translation>
    </message>
    <message>
        <source>请输入 %1 到 %2 之间的浮点数</source>
        <translation>Enter a number from %1 to %2</translation>
    </message>
    <message>
        <source>您输入的数据必须是 %1 的整数倍</source>
        <translation>The value must be a multiple of %1</translation>
    </message>
</context>
<context>
    <name>Wg::CReservedMessageDialog</name>
    <message>
        <source>系统预留信息</source>
        <translation>System notice</translation>
    </message>
    <message>
        <source>下次不再显示</source>
        <translation>Do not show again</translation>
    </message>
</context>
<context>
    <name>Wg::CSlaveParameterCell</name>
    <message>
        <source>%1绝对值不能小于%2</source>
        <translation>The absolute value of %1 cannot be less than %2</translation>
    </message>
    <message>
        <source>%1绝对值不能超过%2</source>
        <translation>The absolute value of %1 cannot exceed %2</translation>
    </message>
    <message>
        <source>%1不能小于%2</source>
        <translation>%1 cannot be less than %2</translation>
    </message>
    <message>
        <source>%1不能超过%2</source>
        <translation>%1 cannot exceed %2</translation>
    </message>
</context>
<context>
    <name>Wg::CStandardHpfTable</name>
    <message>
        <source>数据导出</source>
        <translation>Data export</translation>
    </message>
    <message>
        <source>数据导出成功</source>
        <translation>Data exported successfully</translation>
    </message>
</context>
<context>
    <name>Wg::CTimePeriodDelegate</name>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>Wg::CTimePeriodWidget</name>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Wg::CTreeTable</name>
    <message>
        <source>锁定布局</source>
        <translation>Lock layout</translation>
    </message>
    <message>
        <source>解锁布局</source>
        <translation>Unlock layout</translation>
    </message>
    <message>
        <source>调整列宽</source>
        <translation>Adjust column widths</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>复制数据</source>
        <translation>Copy data</translation>
    </message>
</context>
<context>
    <name>Wg::ParamTableText</name>
    <message>
        <source>不启用</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>非法值</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>Wg::PasswordForm</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
