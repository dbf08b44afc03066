<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>خروج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>You have the magic touch!</source>
        <translation>لديك لمسة سحرية!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>إجابة صحيحة مرة أخرى، أحسنت!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>رائع!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>أنت تتعلّم بسرعة!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>لا توجد مسألة صعبة عليك!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>الرياضيات ممتعة بنسبة ٩٨٫٥٪ من الوقت!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>أنت تتحسّن!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>يحقّ لك أن تفخر بنفسك!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>أنت بطل الرياضيات!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>هل تعرف كم أنت رائع؟ راااائع جدًّا!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>اليوم نتعلّم الرياضيات!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee، هكذا نتعلّم الرياضيات.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>مع Quillbee تتعلّم الرياضيات! طُرح عليك %1 سؤال، وأجبت إجابة صحيحة عن %2!</numerusform>
            <numerusform>مع Quillbee تتعلّم الرياضيات! طُرح عليك سؤال واحد، وأجبت إجابة صحيحة عن %2!</numerusform>
            <numerusform>مع Quillbee تتعلّم الرياضيات! طُرح عليك سؤالان، وأجبت إجابة صحيحة عن %2!</numerusform>
            <numerusform>مع Quillbee تتعلّم الرياضيات! طُرحت عليك %1 أسئلة، وأجبت إجابة صحيحة عن %2!</numerusform>
            <numerusform>مع Quillbee تتعلّم الرياضيات! طُرح عليك %1 سؤالًا، وأجبت إجابة صحيحة عن %2!</numerusform>
            <numerusform>مع Quillbee تتعلّم الرياضيات! طُرح عليك %1 سؤال، وأجبت إجابة صحيحة عن %2!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>هذا لا يستقيم أبدًا! لماذا تريد أن تغادر؟ عُد قريبًا لتُكمل اللعبة!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee الإصدار ٢٫٠</translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation>© 2026 Quillbee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation>كتب مؤلّفو Quillbee هذه اللعبة للأطفال الذين يتعلّمون جدول الضرب. كل صورة فيها رُسمت، وكل صوت وأغنية لُحّنا، خصّيصًا لهذه اللعبة.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>شكر خاص لجميع الأطفال والآباء والمعلّمين الذين ساعدتنا ملاحظاتهم على تحسين اللعبة! شكرًا لكم على وقتكم. أصبحت Quillbee أفضل من أي وقت مضى، ونأمل أن تواصلوا الاستمتاع بها والاستفادة منها.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>يُرجى اختيار المكافآت التي ترغبون في تقديمها عند إتمام كل جولة. تتكوّن الجولة من ٢٥ بطاقة وبعض أسئلة المراجعة. يمكنكم تعديل وصف المكافآت أدناه.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>يفوز الطفل بـ... (صِفوا المكافأة)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>تقديم هذه المكافأة؟</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>الأصوات والموسيقى </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>تشغيل الأصوات</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>تشغيل الموسيقى</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>اللاعبون</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>حذف...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>رمز الوالدين</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>تعيين الرمز...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>إزالة الرمز</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>زمن الإجابة للعمليات المتقنة بطلاقة:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>قراءة الأسئلة بصوت عالٍ</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>العب</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>للوالدين</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>إعدادات البرنامج</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>حول Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>خطة التدريب:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>حفظ وخروج</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>هل تتذكّر</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>هذه؟</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>تذكرة</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>دخول</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>مبروك!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>يُرجى كتابة اسم.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>هذا الاسم طويل جدًّا.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>يمكن أن يحتوي الاسم على حروف وأرقام ومسافات و- و&apos; فقط.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>هذا الاسم مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>هذا اللاعب لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>تعذّر نقل %1 إلى سلة المهملات، لذلك لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>تعذّر حفظ اللاعب.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>يجب أن يتكوّن الرمز من أربعة أرقام.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>تعذّر حفظ الرمز.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>يلعب %1 الآن.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>يلعب %1 الآن على الحاسوب %2. إذا انتهت تلك اللعبة، يمكن لأحد الوالدين أن يتولّاها هنا.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>هل تريدون تولّي لعبة %1 من %2؟ افعلوا ذلك فقط إذا لم يعد أحد يلعب باسم %1 هناك.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>تولَّ اللعبة</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>كان ملف تقدّم %1 تالفًا. نُقل جانبًا باسم %2، ويبدأ %1 من جديد.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>لا يمكن استخدام %1: فهو رابط، أو ملف بأسماء أخرى، أو ليس ملفًا أصلًا.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>يُحفظ تقدّم هذه اللعبة حتى تنتهي فقط.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>لا يمكن استخدام مجلد العائلة %1، لأنه ليس مجلدًا.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>لا تُحفظ الإعدادات.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>لا تُسجَّل إجابات هذه اللعبة.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>تعذّر حفظ التقدّم: ربما القرص ممتلئ. تستمر اللعبة، وتحفظ من جديد بعد الإجابة التالية.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>d MMMM</source>
        <extracomment>How the report&apos;s progress over time writes a day in words (Qt&apos;s date format).</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the report&apos;s progress over time writes a day under its time axis (Qt&apos;s date format).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>عمليات بطلاقة</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>عمليات متقنة</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>جلسة لعب</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>لم تُسجَّل أي إجابة بعد.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%Ln عملية بطلاقة في %1، واليوم %2</numerusform>
            <numerusform>عملية واحدة بطلاقة في %1، واليوم %2</numerusform>
            <numerusform>عمليتان بطلاقة في %1، واليوم %2</numerusform>
            <numerusform>%Ln عمليات بطلاقة في %1، واليوم %2</numerusform>
            <numerusform>%Ln عملية بطلاقة في %1، واليوم %2</numerusform>
            <numerusform>%Ln عملية بطلاقة في %1، واليوم %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%Ln عملية متقنة في %1، واليوم %2</numerusform>
            <numerusform>عملية واحدة متقنة في %1، واليوم %2</numerusform>
            <numerusform>عمليتان متقنتان في %1، واليوم %2</numerusform>
            <numerusform>%Ln عمليات متقنة في %1، واليوم %2</numerusform>
            <numerusform>%Ln عملية متقنة في %1، واليوم %2</numerusform>
            <numerusform>%Ln عملية متقنة في %1، واليوم %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%Ln جلسة منذ %1</numerusform>
            <numerusform>جلسة واحدة منذ %1</numerusform>
            <numerusform>جلستان منذ %1</numerusform>
            <numerusform>%Ln جلسات منذ %1</numerusform>
            <numerusform>%Ln جلسة منذ %1</numerusform>
            <numerusform>%Ln جلسة منذ %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>تقرير السرعة: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>تقرير التقدّم: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>البطاقات المكتملة</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>الجولة الحالية (%1): %2 من %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>جميع الجولات: %1 من %2 بطاقة</numerusform>
            <numerusform>جميع الجولات: %1 من بطاقة واحدة</numerusform>
            <numerusform>جميع الجولات: %1 من بطاقتين</numerusform>
            <numerusform>جميع الجولات: %1 من %2 بطاقات</numerusform>
            <numerusform>جميع الجولات: %1 من %2 بطاقة</numerusform>
            <numerusform>جميع الجولات: %1 من %2 بطاقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>الإجابات الصحيحة:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 من %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>العمليات المتقنة بطلاقة: %1 من %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>تعرض كل عملية وسيط زمن
آخر ثلاث إجابات عنها،
صحيحة كانت أم خاطئة.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>بطلاقة: صحيحة خلال %1 ث
في اثنتين من آخر ثلاث.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>بطيئة: صحيحة في اثنتين من ثلاث،
لكن ليس بهذه السرعة.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>المكافأة المختارة في الجولة %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>لا تُحتسب الإجابات
المعطاة مباشرة بعد
عرض العملية.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>التقدّم عبر الزمن: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>التدريب المتباعد</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>العمليات المتقنة: %1 من %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>عمليات للمراجعة اليوم: %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReportCells</name>
    <message>
        <source>fluent</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: answered right quickly enough.</extracomment>
        <translation>بطلاقة</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>بطيئة</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>لم تُقدَّم بعد</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>قيد التعلّم</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>متقنة</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>بطلاقة = صحيحة خلال %1 ث</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>بطيئة = صحيحة لكن ببطء</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>وشاح الفائز</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>حلوى</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>١٥ دقيقة على الحاسوب</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>آيس كريم</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>بسكويتة</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>١٥ دقيقة من الوقت الحر</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>قطعة نقود لامعة</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>علبة مشروب غازي</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>مصّاصة</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>جائزة مفاجئة</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>جائزة من اختيارك</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>فيلم من اختيارك</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>one</source>
        <translation>واحد</translation>
    </message>
    <message>
        <source>two</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>عشرة</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>أحد عشر</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>اثنا عشر</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 في %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>حفظ وخروج</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1، احتمال التذكّر %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2، طُرحت %3 مرة، صحيحة %4</numerusform>
            <numerusform>%1: %2، طُرحت مرة واحدة، صحيحة %4</numerusform>
            <numerusform>%1: %2، طُرحت مرتين، صحيحة %4</numerusform>
            <numerusform>%1: %2، طُرحت %3 مرات، صحيحة %4</numerusform>
            <numerusform>%1: %2، طُرحت %3 مرة، صحيحة %4</numerusform>
            <numerusform>%1: %2، طُرحت %3 مرة، صحيحة %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2، %3</translation>
    </message>
    <message>
        <source>Press 1 for %1, 2 for %2, 3 for %3, 4 for %4</source>
        <translation>اضغط ١ لـ %1، و٢ لـ %2، و٣ لـ %3، و٤ لـ %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 يساوي %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>صحيح!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>أي عدد مضروب في ٠ يساوي ٠. (٦ × ٠ = ٠)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>أي عدد مضروب في ١ يساوي العدد نفسه. (٦ × ١ = ٦)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>ضرب العدد في ٢ هو أن تجمع العدد مع نفسه. (٦ × ٢ = ٦ + ٦)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>اضرب العدد في ١٠ (أضف ٠) ثم اقسمه على ٢. (٥ في أي عدد)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>لضرب عدد في ١٠ يكفي أن تضيف ٠ إلى آخره. (٦ × ١٠ = ٦٠)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>من السهل ضرب ١١ في عدد من ١ إلى ٩: اكتب العدد مرتين فقط. (٦ × ١١ = ٦٦)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>طريقة سهلة للضرب في ٦: اضرب في ٣ ثم اضرب الناتج في ٢. (٥ × ٦ هو ٥ × ٣ ثم الناتج × ٢)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>المفاتيح: من ١ إلى ٤ لاختيار إجابة، وEnter لتقديم الإجابة المكتوبة، وTab والأسهم للتنقّل بين الأزرار. يفتح F1 هذه النافذة. يحفظ Ctrl+Q أو Alt+F4 اللعبة ويغلقها، ويُنهي البرنامج في شاشة البداية.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>الإتقان</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>عرض الإتقان</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>عرض السرعة</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>تقرير التقدّم</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>طباعة تقرير التقدّم</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>عبر الزمن</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>عرض التقدّم عبر الزمن</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>كل العمليات، صفًّا صفًّا</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>انقر على المكافأة التي تريد أن تربحها...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>اختر مكافأة بمفاتيح الأسهم، ثم اضغط Enter.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>لقد فزت بـ%1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>إعدادات البرنامج</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>اللاعبون</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>اسم اللاعب</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانيتان</numerusform>
            <numerusform> ثوانٍ</numerusform>
            <numerusform> ثانية</numerusform>
            <numerusform> ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>زمن الإجابة للعمليات المتقنة بطلاقة</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>المكافآت</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>وصف المكافأة</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>تمت إضافة %1.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>الاسم الآن %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>نقل %1 إلى سلة المهملات؟ يمكن استعادة تقدّم %1 من سلة مهملات سطح المكتب.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>نُقل %1 إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>تم تعيين رمز.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>لم يُعيَّن رمز.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>تغيير الرمز...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>تعيين الرمز...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>جولات</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>التدريب المتباعد</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>خطة التدريب</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>عن خطة التدريب</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>حتى ٢٥ عملية جديدة في كل جولة، تُتقَن كل منها بإجابات صحيحة متتالية.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>عمليات جديدة قليلة كل يوم، تُطرح كل منها من جديد قبيل أن تُنسى.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>اكتبوا اسم طفلكم</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>مَن يلعب؟</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>تقدّم مَن؟</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>شاشة بداية Quillbee</translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation>تعيين رمز الوالدين</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>أربعة أرقام. سيُطلب الرمز قبل فتح إعدادات البرنامج وقبل حذف لاعب.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>الرمز الجديد</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>الرمز الجديد مرة أخرى</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>الرمز الجديد:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>مرة أخرى:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>الرمزان غير متطابقين.</translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>رمز الوالدين</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>يُرجى كتابة رمز الوالدين.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>هذا الرمز غير صحيح. بقيت محاولة واحدة.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>محاولات خاطئة كثيرة. يُرجى الانتظار %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>جارٍ التحقّق من الرمز…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>هذا الرمز غير صحيح. لم تبقَ محاولات (%Ln).</numerusform>
            <numerusform>هذا الرمز غير صحيح. بقيت محاولة واحدة.</numerusform>
            <numerusform>هذا الرمز غير صحيح. بقيت محاولتان.</numerusform>
            <numerusform>هذا الرمز غير صحيح. بقيت %Ln محاولات.</numerusform>
            <numerusform>هذا الرمز غير صحيح. بقيت %Ln محاولة.</numerusform>
            <numerusform>هذا الرمز غير صحيح. بقيت %Ln محاولة.</numerusform>
        </translation>
    </message>
</context>
</TS>
