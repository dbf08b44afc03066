<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Card</name>
    <message>
        <source>%1 x %2 =</source>
        <extracomment>A flash card&apos;s question: %1 times %2. Write the sign of multiplication as children learn it at school (&quot;x&quot;, &quot;×&quot; or &quot;·&quot;); the digits stay.</extracomment>
        <translation>%1 × %2 =</translation>
    </message>
</context>
<context>
    <name>CommandButtons</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>You have the magic touch!</source>
        <translation>你真有魔力！</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>又答对了，真棒！</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>太厉害了！</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>你学得真快！</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>没有什么题能难倒你！</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>数学在 98.5% 的时间里都超酷！</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>你越来越棒了！</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>你应该为自己感到骄傲！</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>你是数学小能手！</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>你知道自己有多棒吗？超——级——棒！</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>今天我们来学数学！</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee，快乐学数学。</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>跟 Quillbee 一起学数学！你已经答了 %1 道题，答对了 %2 道！</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>这可算不过来啊！你为什么要走呢？快回来把游戏玩完吧！</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee 2.0 版</translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation>© 2026 Quillbee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation>Quillbee 由 Quillbee 作者们为学习乘法口诀的孩子们编写。游戏中的每一幅图画、每一个声音和每一首歌曲都是专门为它创作的。</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>特别感谢所有提出意见、帮助我们把游戏做得更好的孩子、家长和老师！感谢您抽出宝贵时间。Quillbee 比以往更好，希望您继续喜欢它，并从中受益。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>请选择完成一轮后您愿意提供的奖励。一轮包括 25 张卡片和一些复习题。您可以在下面修改奖励的说明。</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>孩子赢得……（请描述奖励）</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>提供这个奖励？</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>声音和音乐 </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>播放音乐</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>删除……</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>家长密码</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>设置密码……</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>删除密码</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>熟练算式的答题时间：</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>朗读题目</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>家长专区</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>程序设置</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于……</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>关于 Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>练习计划：</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>保存并退出</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>复习</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>题</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>入场券</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>一张</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>恭喜你！</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>请输入名字。</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>名字太长了。</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>名字只能包含字母、数字、空格、- 和 &apos;。</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>这个名字已经有人用了。</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>这个玩家已经不在了。</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>无法将 %1 移到回收站，因此没有删除任何内容。</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>无法保存该玩家。</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>密码必须是四位数字。</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>无法保存密码。</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 正在玩。</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 正在电脑 %2 上玩。如果那边的游戏已经结束，家长可以在这里接管。</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>要从 %2 接管 %1 的游戏吗？请仅在那边已没有人以 %1 的身份在玩时这样做。</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>接管</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>%1 的进度文件已损坏。它已另存为 %2，%1 将从头开始。</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>无法使用 %1：它是一个链接、一个有其他名称的文件，或者根本不是文件。</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>本次游戏的进度只保留到游戏结束。</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>无法使用家庭文件夹 %1，因为它不是文件夹。</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>设置不会被保存。</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>本次游戏的回答不会被记录。</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>无法保存进度：磁盘可能已满。游戏会继续，并在下一次回答后再次保存。</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>d MMMM</source>
        <extracomment>How the report&apos;s progress over time writes a day in words (Qt&apos;s date format).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the report&apos;s progress over time writes a day under its time axis (Qt&apos;s date format).</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>熟练的算式</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>已掌握的算式</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>一次游戏</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>还没有记录任何回答。</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%1 有 %n 道熟练的算式，今天 %2 道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%1 已掌握 %n 道算式，今天 %2 道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>自 %1 以来玩了 %n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>速度报告：%1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>学习报告：%1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>已完成的卡片</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>本轮（%1）：%2 / %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>所有轮次：%1/%2 张卡片</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>正确回答：</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 / %2（%3%）</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>熟练算式：%1 / %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>每道算式显示最近三次
回答（无论对错）
用时的中位数。</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>熟练：最近三次中有两次
在 %1 秒内答对。</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>较慢：三次中有两次答对，
但速度不够快。</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>第 %1 轮选择的奖励：</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>算式刚显示后
立即给出的回答
不计入。</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>学习进度变化：%1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>间隔练习</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>已掌握的算式：%1 / %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>今天要复习的算式：%1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReportCells</name>
    <message>
        <source>fluent</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: answered right quickly enough.</extracomment>
        <translation>熟练</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>较慢</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>还没有</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>还没学到</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>正在学</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>已掌握</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>熟练 = %1 秒内答对</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>较慢 = 答对但较慢</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>一条奖励绶带</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>一颗糖果</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 分钟电脑时间</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>一个冰激凌</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>一块饼干</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 分钟自由时间</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>一枚闪亮的硬币</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>一罐汽水</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>一根棒棒糖</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>一份神秘奖品</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>一份你自选的奖品</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>一部你自选的电影</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>零</translation>
    </message>
    <message>
        <source>one</source>
        <translation>一</translation>
    </message>
    <message>
        <source>two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>十</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>十一</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>十二</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 乘 %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>保存并退出</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>你的答案</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1，记住的可能性 %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1：%2，问了 %3 次，答对 %4 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>Press 1 for %1, 2 for %2, 3 for %3, 4 for %4</source>
        <translation>按 1 选 %1，按 2 选 %2，按 3 选 %3，按 4 选 %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 等于 %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>答对了！</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>任何数乘 0 都得 0。（6 乘 0 = 0）</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>任何数乘 1 都得它本身。（6 乘 1 = 6）</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>一个数乘 2，就是这个数加上它自己。（6 乘 2 = 6 + 6）</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>先把这个数乘 10（在后面添一个 0），再除以 2。（5 乘任何数）</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>一个数乘 10，只要在它后面添一个 0 就行了。（6 乘 10 = 60）</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>11 乘 1 到 9 之间的数很容易：把这个数写两遍就行了。（6 乘 11 = 66）</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>乘 6 有个简单的方法：先乘 3，再把结果乘 2。（5 乘 6 就是 5 乘 3，再乘 2）</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>按键：1 到 4 选择答案，回车键提交输入的答案，Tab 键和方向键在按钮之间移动。F1 打开此窗口。Ctrl+Q 或 Alt+F4 保存并退出游戏，在开始界面则直接退出。</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>打印……</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>掌握情况</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>显示掌握情况视图</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>显示速度视图</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>学习报告</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>打印学习报告</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>进度变化</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>显示进度变化视图</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>所有算式，逐行</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>点击你想赢得的奖励……</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>用方向键选择奖励，然后按回车键。</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>你赢得了%1！</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>程序设置</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>玩家名字</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>熟练算式的答题时间</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>奖励</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>奖励说明</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>已添加 %1。</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>名字已改为 %1。</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>要把 %1 移到回收站吗？%1 的学习进度可以从桌面的回收站中恢复。</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 已移到回收站。</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>已设置密码。</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>未设置密码。</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>更改密码……</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>设置密码……</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>按轮</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>间隔练习</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>练习计划</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>关于练习计划</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>每轮最多 25 道新算式，每道都要连续答对才算学会。</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>每天几道新算式，每道都在快要忘记之前再问一次。</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 的图片</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>请输入孩子的名字</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>谁来玩？</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>查看谁的进度？</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Quillbee 开始界面</translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation>设置家长密码</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>四位数字。以后打开程序设置和删除玩家之前都会要求输入密码。</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>再次输入新密码</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>再次输入：</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>家长密码</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>请输入家长密码。</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>密码不正确。还有一次机会。</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>错误次数太多。请等待 %1。</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>正在核对密码…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>密码不正确。还有 %n 次机会。</numerusform>
        </translation>
    </message>
</context>
</TS>
