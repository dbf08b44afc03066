<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Card</name>
    <message>
        <source>%1 x %2 =</source>
        <extracomment>A flash card&apos;s question: %1 times %2. Write the sign of multiplication as children learn it at school (&quot;x&quot;, &quot;×&quot; or &quot;·&quot;); the digits stay.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandButtons</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>You have the magic touch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Quillbee</source>
        <translation>Acerca de Quillbee</translation>
    </message>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all rounds: %1 of %2 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCells</name>
    <message>
        <source>fluent</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: answered right quickly enough.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mastered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That PIN is not right. %1 more tries.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
