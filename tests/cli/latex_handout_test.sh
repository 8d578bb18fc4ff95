#!/usr/bin/env bash
# The LaTeX handout compiles unchanged with xelatex: the worked example's PDF holds every pivot,
# so does a two-phase run's, and a rejected model full of LaTeX's special characters prints them as they are.
# Usage: latex_handout_test.sh ORVESSA_CLI EXAMPLES_FOLDER WORK_FOLDER
set -euo pipefail
cli=$1
examples=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cd "$work"

compile() {
  if ! xelatex -interaction=nonstopmode -halt-on-error "$1.tex" > /dev/null; then
    echo "xelatex failed on $1.tex:"
    tail -n 30 "$1.log"
    exit 1
  fi
  # Every character the handout prints is in one of its fonts: xelatex drops the others with this note.
  if grep -q "Missing character" "$1.log"; then
    echo "$1.tex uses characters its fonts lack:"
    grep "Missing character" "$1.log" | sort | uniq -c
    exit 1
  fi
}

# Blanks are left out: where pdftotext puts them around a box is not the handout's business.
pdfText() { pdftotext -layout -enc UTF-8 "$1.pdf" - | tr -d ' '; }

expectText() {
  local text=$1
  shift
  for expected in "$@"; do
    if ! grep -qF -- "$expected" <<< "$text"; then
      echo "missing from the PDF's text: $expected"
      echo "$text"
      exit 1
    fi
  done
}

"$cli" --format latex "$examples/production.lp" > run.tex
compile run
expectText "$(pdfText run)" \
  "单纯形表：0" "单纯形表：3" \
  "0X51204001" \
  "主元4：X2进基，X5出基。" "主元1：X1进基，X3出基。" "主元2：X5进基，X4出基。" \
  "目标函数值：14"

# A two-phase run in fractions, its artificial columns leaving after phase I.
printf '%s\r\n' 'min z = 2x1 + 3x2' 'when' 'x1 + x2 >= 4' 'x1 + 3x2 >= 6' > phases.lp
"$cli" --method twophase --format latex phases.lp > phases.tex
compile phases
expectText "$(pdfText phases)" "（A5、A6为人工变量）" "单纯形表：0（第一阶段）" "主元3：X2进基，A6出基。" "（第二阶段）"
# Fractions with their decimals beside them (≈), with the sensitivity tables' ∞.
printf '%s\r\n' 'max z = x1 + x2' 'when' '3x1 + 2x2 <= 7' 'x1 + 4x2 <= 5' > fractions.lp
"$cli" --method twophase --explain --format latex fractions.lp > fractions.tex
compile fractions
expectText "$(pdfText fractions)" "x1=9/5≈1.8" "x2=4/5≈0.8"

printf '%s\r\n' 'max z = 2x1 + 3x2 % \end{document} $x^2_{a}& #1 ~ -- `q'"'"' <=>' '基本 ＋ when' > special.lp
status=0
"$cli" --format latex special.lp > special.tex || status=$?
[ "$status" -eq 1 ] || { echo "expected exit status 1 (rejected), got $status"; exit 1; }
compile special
expectText "$(pdftotext -enc UTF-8 special.pdf -)" \
  'max z = 2x1 + 3x2 % \end{document} $x^2_{a}& #1 ~ -- `q'"'"' <=>' \
  "基本 ＋ when" "KAVEL："
# Integer models: the tree and every node's tableaux; the cuts with their derivation.
"$cli" --format latex "$examples/integer_branch.IP" > branch.tex
compile branch
expectText "$(pdfText branch)" "分支定界法解题步骤" "分支定界树" "结点8：x1>=5" "★最优" "变量值：x1=4，x2=2" "目标函数值：maxz=340"
"$cli" --method gomory --format latex "$examples/integer_cuts.IP" > cuts.tex
compile cuts
expectText "$(pdfText cuts)" "割平面法解题步骤" "割平面1：3/4X3+1/4X4>=3/4" "x2<=1" "目标函数值：maxz=2"
# A 0-1 model by implicit enumeration: the order, the first point, every row of the table.
"$cli" --method enumeration --format latex "$examples/binary_choice.01" > enumeration.tex
compile enumeration
expectText "$(pdfText enumeration)" "隐枚举法解题步骤" "3x1-2x2+5x3>=5。" "(0,1,1)｜8｜>=5｜√｜√｜√｜√｜√｜新的过滤值8" "目标函数值：maxz=8"

# An assignment run: every matrix, its ◎ and √ drawn from the Chinese font.
"$cli" --format latex "$examples/hungarian_5x5.asg" > hungarian.tex
compile hungarian
expectText "$(pdfText hungarian)" "试指派（2）" "打√画线（1）" "◎" "最小总和z=34。"

# A transportation table: every step's table and its words (their θ and σ too, which the text font lacks),
# a forbidden route of a profit table.
"$cli" --format latex --start northwest "$examples/transport_profit.tp" > transport.tex
compile transport
expectText "$(pdfText transport)" "初始方案（西北角法）" "闭回路调整1" "−M" "总利润：325" \
  "最大的是σ13=17/2+M" "最小值θ=10，在(A1,B2)。"

# A goal-programming run: its check block, one row per priority, under every tableau.
"$cli" --format latex "$examples/goal_three_priorities.OP" > goal.tex
compile goal
expectText "$(pdfText goal)" "目标规划单纯形法解题步骤" "单纯形表：2" "x2进基（P2行），d2-出基" "θ列是d3+进基时的比值" "各优先级达成值：P1：0，P2：0，P3：0"

# Project networks: the activity table and the probability's Φ, →, ≈ and ² all printed, none
# of them missing from the fonts.
"$cli" --format latex --explain "$examples/project_pert.cpm" > project.tex
compile project
if grep -q "Missing character" project.log; then
  echo "the project handout has characters its fonts lack:"
  grep "Missing character" project.log | sort -u
  exit 1
fi
expectText "$(pdfText project)" "网络计划（关键路线法与PERT）解题步骤" "三时估计（PERT）" "工作时间参数表" \
  "关键路线：A→C→E→G→H" "σ²=4/9+1/9+25/9+4/9+1/9=35/9" "P=Φ(1.0142)=0.8448"
"$cli" --format latex "$examples/project_cpm.cpm" > cpm.tex
compile cpm
! grep -q "Missing character" cpm.log || { echo "the CPM handout has characters its fonts lack"; exit 1; }
# Networks: an edge's "[v1,v2]" at the start of a table row, ∞, → and — from the Chinese font.
for network in shortest_dijkstra allpairs_floyd tree_ties maxflow_backward_arc mincost_value; do
  "$cli" --format latex "$examples/$network.nw" > "$network.tex" || [ $? -eq 3 ]
  compile "$network"
  if grep -q "Missing character" "$network.log"; then
    echo "$network.log: a character without a glyph"
    grep "Missing character" "$network.log" | sort -u
    exit 1
  fi
done
expectText "$(pdfText shortest_dijkstra)" "第4步：v3得到P标号" "T(v3)=min{4，3+1}=4" "标号表" "v7：13，v1→v2→v3→v5→v7"
expectText "$(pdfText allpairs_floyd)" "D(4)与R(4)：允许经过v4" "d(v1,v3)=min{11，4-2}=2"
expectText "$(pdfText tree_ties)" "用边[E,F]换下等长的边[D,E]"
expectText "$(pdfText maxflow_backward_arc)" "第4轮标号：增广链s→c→b→a→d→t，θ=2" "a得到标号(−b,min{5,2}=2)" "容量6+3=9"
expectText "$(pdfText mincost_value)" "θ=min{1,8,4,3}=1" "d(4)"

# Dynamic programming: the definitions, every stage table, the trace; the symbols the text font
# lacks (≤, →, ≈) come from the Chinese font, so the log names no missing character.
for model in production_four_periods route_shortest; do
  "$cli" --format latex "$examples/$model.dp" > "$model.tex"
  compile "$model"
  if grep -q "Missing character" "$model.log"; then
    grep "Missing character" "$model.log" | head -5
    exit 1
  fi
done
expectText "$(pdfText production_four_periods)" "动态规划（逆序解法）解题步骤" "0≤x_k≤6（生产能力）" "第4阶段" \
  "s1=0时，x1=5得19/2+11=41/2最小，f1(0)=41/2，x1*=5。" "最优值：f1(0)=41/2≈20.5"
expectText "$(pdfText route_shortest)" "第6阶段" "最优路线：A→B1→C2→D1→E2→F2→G"

# An exercise sheet and its key: both compile, and every table of the worksheet is empty of
# numbers (its frame's labels only), as the student gets it.
for example in production.lp transport.tp hungarian_5x5.asg integer_branch.IP goal_three_priorities.OP project_pert.cpm \
    allocate_factories.dp shortest_dijkstra.nw mincost_value.nw; do
  name=${example%.*}
  "$cli" --exercises 2 --format latex "$examples/$example" > "$name-sheet.tex" || true
  "$cli" --exercises 2 --key --format latex "$examples/$example" > "$name-key.tex" || true
  compile "$name-sheet"
  compile "$name-key"
  tables=$(pdftotext -layout -enc UTF-8 "$name-sheet.pdf" - | grep -c '题' || true)
  if [ "$tables" -lt 2 ]; then
    echo "$name-sheet.pdf does not show its two exercises"
    exit 1
  fi
  if /usr/bin/python3 - "$name-sheet.tex" <<'PY'
import re, sys
source = open(sys.argv[1], encoding='utf-8').read()
bodies = re.findall(r'\\begin\{tabular\}\{[|c]*\}(.*?)\\end\{tabular\}', source, re.S)
sys.exit(0 if bodies and not any(re.search(r'[0-9]', body) for body in bodies) else 1)
PY
  then :; else
    echo "$name-sheet.tex has a table with a number in it, or none"
    exit 1
  fi
  expectText "$(pdfText "$name-key")" "答案一览" "第1题" "第2题"
done
echo "LaTeX handouts compile and read back."
