<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Card</name>
    <message>
        <source>%1 x %2 =</source>
        <extracomment>A flash card&apos;s question: %1 times %2. Write the sign of multiplication as children learn it at school (&quot;x&quot;, &quot;×&quot; or &quot;·&quot;); the digits stay.</extracomment>
        <translation>%1 · %2 =</translation>
    </message>
</context>
<context>
    <name>CommandButtons</name>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>You have the magic touch!</source>
        <translation>У тебе чарівний дотик!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Знову правильна відповідь, молодчина!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Чудово!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Ти швидко вчишся!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Для тебе немає надто складних прикладів!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>Математика класна у 98,5% випадків!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>У тебе виходить усе краще!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>Ти можеш пишатися собою!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Математика — твоя суперсила!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Знаєш, як чудово в тебе виходить? Су-у-у-упер!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Сьогодні ми вчимо математику!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee — так вчать математику.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>З Quillbee ти вчиш математику! Тобі поставили %1 запитання, а правильних відповідей — %2!</numerusform>
            <numerusform>З Quillbee ти вчиш математику! Тобі поставили %1 запитання, а правильних відповідей — %2!</numerusform>
            <numerusform>З Quillbee ти вчиш математику! Тобі поставили %1 запитань, а правильних відповідей — %2!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Щось тут не сходиться! Чому ти вже йдеш? Повертайся швидше, щоб закінчити гру!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee версія 2.0</translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation>© 2026 Quillbee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation>Quillbee створили автори Quillbee для дітей, які вивчають таблицю множення. Кожен малюнок, кожен звук і кожну пісню зроблено спеціально для цієї гри.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Особлива подяка всім дітям, батькам і вчителям, чиї відгуки допомогли зробити гру кращою! Дякуємо за ваш час. Quillbee кращий, ніж будь-коли, і ми сподіваємося, що він і далі приноситиме вам радість і користь.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Виберіть, які нагороди ви готові давати за завершений раунд. Раунд — це 25 карток і кілька запитань на повторення. Нижче можна змінити описи нагород.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Дитина виграє... (опишіть нагороду)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Пропонувати цю нагороду?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Звуки й музика </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Вилучити...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN батьків</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Задати PIN...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Вилучити PIN</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Час відповіді для вільних прикладів:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Читати запитання вголос</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Для батьків</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Про Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>План вправ:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Зберегти й вийти</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Пам&apos;ятаєш</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>це?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>ВХІДНИЙ</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>КВИТОК</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Вітаємо!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Введіть ім&apos;я.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Це ім&apos;я задовге.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Ім&apos;я може містити лише літери, цифри, пробіли, - та &apos;.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Таке ім&apos;я вже є.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Цього гравця вже немає.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>Не вдалося перемістити %1 до смітника, тож нічого не вилучено.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Не вдалося зберегти гравця.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>PIN має складатися з чотирьох цифр.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Не вдалося зберегти PIN.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 уже грає.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 уже грає на комп&apos;ютері %2. Якщо ту гру завершено, хтось із батьків може перейняти її тут.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Перейняти гру %1 з %2? Робіть це, лише коли там уже ніхто не грає як %1.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Перейняти</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>Файл успіхів %1 був пошкоджений. Його відкладено як %2, і %1 починає спочатку.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 не можна використати: це посилання, файл з іншими назвами або зовсім не файл.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>Успіхи цієї гри зберігаються лише до її завершення.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>Теку родини %1 не можна використати, бо це не тека.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Налаштування не зберігаються.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Відповіді цієї гри не записуються.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>Не вдалося зберегти успіхи: можливо, диск заповнений. Гра триває і збереже їх знову після наступної відповіді.</translation>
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
        <translation>вільні приклади</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>вивчені приклади</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>зіграний сеанс</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Ще не записано жодної відповіді.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n приклад вільно %1, сьогодні %2</numerusform>
            <numerusform>%n приклади вільно %1, сьогодні %2</numerusform>
            <numerusform>%n прикладів вільно %1, сьогодні %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n приклад вивчено %1, сьогодні %2</numerusform>
            <numerusform>%n приклади вивчено %1, сьогодні %2</numerusform>
            <numerusform>%n прикладів вивчено %1, сьогодні %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n сеанс зіграно з %1</numerusform>
            <numerusform>%n сеанси зіграно з %1</numerusform>
            <numerusform>%n сеансів зіграно з %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Швидкість: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Успіхи: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Вивчені картки</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>цей раунд (%1): %2 з %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>усі раунди: %1 з %2 картки</numerusform>
            <numerusform>усі раунди: %1 з %2 карток</numerusform>
            <numerusform>усі раунди: %1 з %2 карток</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Правильні відповіді:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 з %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Вільно: %1 з %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Кожен приклад показує медіану
часу трьох останніх
відповідей, правильних чи ні.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Вільно: правильно за %1 с
у двох із трьох останніх.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Повільно: правильно у двох
із трьох, але не так швидко.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Нагорода, вибрана в раунді %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Відповіді, дані одразу
після показу прикладу,
не враховуються.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Успіхи з часом: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Інтервальне повторення</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>вивчені приклади: %1 з %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>приклади на сьогодні: %1</translation>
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
        <translation>вільно</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>повільно</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ще ні</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>ще не було</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>вивчається</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>вивчено</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>вільно = правильно за %1 с</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>повільно = правильно, але повільно</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>стрічка переможця</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>цукерка</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 хвилин за комп&apos;ютером</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>морозиво</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>печиво</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 хвилин вільного часу</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>блискуча монетка</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>баночка газованки</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>льодяник</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>приз-сюрприз</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>приз на твій вибір</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>фільм на твій вибір</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>нуль</translation>
    </message>
    <message>
        <source>one</source>
        <translation>один</translation>
    </message>
    <message>
        <source>two</source>
        <translation>два</translation>
    </message>
    <message>
        <source>three</source>
        <translation>три</translation>
    </message>
    <message>
        <source>four</source>
        <translation>чотири</translation>
    </message>
    <message>
        <source>five</source>
        <translation>п&apos;ять</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шість</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>сім</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>вісім</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>дев&apos;ять</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>десять</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>одинадцять</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>дванадцять</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 помножити на %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Зберегти й вийти</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Твоя відповідь</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, імовірність згадати %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2, питали %3 раз, правильно %4</numerusform>
            <numerusform>%1: %2, питали %3 рази, правильно %4</numerusform>
            <numerusform>%1: %2, питали %3 разів, правильно %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>Press 1 for %1, 2 for %2, 3 for %3, 4 for %4</source>
        <translation>Натисни 1 для %1, 2 для %2, 3 для %3, 4 для %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 дорівнює %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Правильно!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Будь-яке число, помножене на 0, дає 0. (6 помножити на 0 = 0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Будь-яке число, помножене на 1, дає те саме число. (6 помножити на 1 = 6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Помножити на 2 — це додати число саме до себе. (6 помножити на 2 = 6 + 6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Помнож число на 10 (допиши 0) і поділи на 2. (5 помножити на будь-яке число)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Щоб помножити на 10, просто допиши 0 у кінці числа. (6 помножити на 10 = 60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>Легко помножити 11 на число від 1 до 9: просто напиши це число двічі. (6 помножити на 11 = 66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Легкий спосіб помножити на 6: спершу помнож на 3, а тоді результат на 2. (5 помножити на 6 — це 5 на 3, а потім на 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Клавіші: від 1 до 4 вибирають відповідь, Enter подає введену, Tab і стрілки переходять між кнопками. F1 відкриває це вікно. Ctrl+Q або Alt+F4 зберігає й закриває гру, а на початковому екрані виходить із програми.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Друкувати...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Засвоєння</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Показати вигляд «Засвоєння»</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Показати вигляд «Швидкість»</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Звіт про успіхи</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Надрукувати звіт про успіхи</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>З часом</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Показати вигляд «З часом»</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Усі приклади, рядок за рядком</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Клацни на нагороду, яку хочеш заробити...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Вибери нагороду стрілками, а тоді натисни Enter.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Ти виграєш: %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Гравці</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Ім&apos;я гравця</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> секунда</numerusform>
            <numerusform> секунди</numerusform>
            <numerusform> секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Час відповіді для вільних прикладів</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Нагороди</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Опис нагороди</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>Додано: %1.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Нове ім&apos;я: %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>Перемістити %1 до смітника? Успіхи %1 можна повернути зі смітника робочого столу.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>До смітника</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 тепер у смітнику.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>PIN задано.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>PIN не задано.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Змінити PIN...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Задати PIN...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Раунди</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Інтервальне повторення</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>План вправ</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Про план вправ</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>До 25 нових прикладів за раунд, кожен вивчається правильними відповідями поспіль.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Кілька нових прикладів на день, кожен питають знову якраз перед тим, як його забудуть.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Малюнок: %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Введіть ім&apos;я дитини</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Хто грає?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Чиї успіхи?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Початковий екран Quillbee</translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation>Задайте PIN батьків</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Чотири цифри. PIN питатимуть перед відкриттям налаштувань і перед вилученням гравця.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Новий PIN</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Новий PIN ще раз</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Новий PIN:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Ще раз:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Ці два PIN не однакові.</translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN батьків</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Введіть PIN батьків.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Цей PIN неправильний. Залишилася одна спроба.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Забагато хибних спроб. Зачекайте %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Перевірка PIN…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Цей PIN неправильний. Залишилася %n спроба.</numerusform>
            <numerusform>Цей PIN неправильний. Залишилося %n спроби.</numerusform>
            <numerusform>Цей PIN неправильний. Залишилося %n спроб.</numerusform>
        </translation>
    </message>
</context>
</TS>
