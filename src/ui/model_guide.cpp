#include "ui/model_guide.h"

#include "ui/goal_guide.h"
#include "ui/transport_guide.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr QSize kPageSize{560, 520};

}  // namespace

const QString ModelGuide::kTitle = QStringLiteral("模型写法");

QString ModelGuide::pageHtml() {
    return QStringLiteral(
        "<h3>模型写法</h3>"
        "<p>模型是纯文本，一行一项内容，例如生产问题：</p>"
        "<pre>max z = 2x1 + 3x2\nwhen\nx1 + 2x2 &lt;= 8\n4x1 &lt;= 16\n4x2 &lt;= 12</pre>"
        "<p><b>第 1 行：目标函数。</b>以 <code>max</code>（求最大）或 <code>min</code>（求最小）开头，"
        "接着 <code>z =</code>，然后至少两项。每个变量 <code>x1</code> … <code>xn</code> 都要在这里恰好出现一次，"
        "系数可以是 0，如 <code>0x2</code>；变量最多 99 个。</p>"
        "<p><b>第 2 行：</b>单独一个词 <code>when</code>。</p>"
        "<p><b>约束：</b>其后每行一个约束，关系为 <code>&lt;=</code>、<code>&gt;=</code> 或 <code>=</code>，"
        "右边是一个数，如 <code>x1 + 2x2 &lt;= 8</code>。一个约束可以只含部分变量。</p>"
        "<p><b>but 和变量符号（可选）：</b>约束之后可以写一行 <code>but</code>，再每行写一个变量："
        "<code>x2</code> 表示 x2 无约束（可取任意符号），<code>x3 &lt;= 0</code> 表示 x3 不大于零。"
        "没有写到的变量都不小于零。</p>"
        "<pre>min z = 2x1 - x2 + 0.5x3\nwhen\nx1 + x2 + x3 = 10\n-x1 + 2x2 &gt;= 2\nbut\nx2\nx3 &lt;= 0</pre>"
        "<p><b>双下标变量：</b>指派类模型可以按行、列给变量编号：<code>x11</code>、<code>x12</code>、"
        "<code>x21</code>、<code>x22</code>（第一位是行，第二位是列），目标函数要含全部（行数×列数）个变量。</p>"
        "<pre>max z = 4x11 + 2x12 + x21 + 3x22\nwhen\nx11 + x12 &lt;= 1\nx21 + x22 &lt;= 1</pre>"
        "<p><b>整数变量（int 和 bin 段，可选）：</b>在约束和 but 段之后写一行 <code>int</code>，"
        "再每行写一个整数变量；或写一行 <code>bin</code>，再每行写一个 0-1 变量（只取 0 或 1）。"
        "两段可以都写，每个变量只能列一次；0-1 变量不能同时在 but 段中是自由变量或非正变量。"
        "有 <code>int</code> 段的模型存为整数规划（*.IP），只有 <code>bin</code> 段的存为 0－1 整数规划（*.01）；"
        "去掉这两段就是它的线性松弛问题。</p>"
        "<pre>max z = 40x1 + 90x2\nwhen\n9x1 + 7x2 &lt;= 56\n7x1 + 20x2 &lt;= 70\nint\nx1\nx2</pre>"
        "<p><b>不计较的地方：</b>不分大小写（<code>MAX</code>、<code>When</code> 都可以）；空行被忽略；"
        "项内的空格被忽略（<code>2 x2</code> 即 <code>2x2</code>）。</p>"
        "<p><b>会被拒绝的写法：</b></p>"
        "<ul>"
        "<li>非 ASCII 字符：制表符、全角符号（如全角的 ＝ ＋ 或空格）和汉字；"
        "提示会指出所在的行和列，光标也会停在那里；</li>"
        "<li>目标函数只有一项、缺少某个变量（如 <code>max z = x1 + x3</code>）、变量重复，或编号不从 1（双下标从 11）开始；</li>"
        "<li>约束用了严格的 <code>&lt;</code> 或 <code>&gt;</code>，或右边含有变量（<code>x1 + x2 &lt;= x3</code>）；</li>"
        "<li>符号行写成 <code>x2 &gt;= 0</code>、<code>x2 &lt;= 5</code>、<code>2x2</code> 或 <code>-x2</code>；</li>"
        "<li>少于四个非空行。</li>"
        "</ul>"
        "<h3>指派问题（*.asg）</h3>"
        "<p>第一行只写 <code>min</code>（费用最小）或 <code>max</code>（收益最大），其后每行是矩阵的一行，"
        "数之间用空格或逗号隔开，可以有小数；<code>M</code> 表示这一对不能指派。程序按匈牙利法求解。</p>"
        "<pre>min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6</pre>"
        "<p>行数和列数可以不同：程序添加数全为 0 的虚拟行或虚拟列，使之成为方阵，并加以说明。"
        "求最大时，先用矩阵中最大的数减去每个数，化为求最小。至少要有两行；每行的数要一样多。"
        "<b>过程</b> 逐页显示行变换、列变换、试指派（◎ 与 Ø）、打√画线和调整后的矩阵；"
        "<b>练习模式</b> 中由你自己圈0、画线。</p>"
        "<p>写好后选 <b>解算</b>（F5）求解，再选 <b>过程</b>（F6）逐页查看标准型和每张单纯形表。"
        "<b>帮助 → 示例模型</b> 可以打开随程序提供的例子。</p>") +
           transportGuideHtml() + goalModelGuideHtml();
}

ModelGuide::ModelGuide(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("ModelGuide"));
    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("ModelGuidePage"));
    page->setHtml(pageHtml());
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    resize(kPageSize);
}

}  // namespace orv
