<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>You have the magic touch!</source>
        <translation>Masz magiczną moc!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Znowu dobra odpowiedź, brawo!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Szybko się uczysz!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Żadne działanie nie jest dla ciebie za trudne!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>Matematyka rządzi w 98,5% przypadków!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Idzie ci coraz lepiej!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>To powód do dumy!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Matematyka to twoja supermoc!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Wiesz, jak świetnie ci idzie? Suuuuper!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Dziś uczymy się matematyki!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee – tak się uczy matematyki.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>Z Quillbee uczysz się matematyki! Masz za sobą %1 pytanie, a dobrych odpowiedzi: %2!</numerusform>
            <numerusform>Z Quillbee uczysz się matematyki! Masz za sobą %1 pytania, a dobrych odpowiedzi: %2!</numerusform>
            <numerusform>Z Quillbee uczysz się matematyki! Masz za sobą %1 pytań, a dobrych odpowiedzi: %2!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Coś tu się nie zgadza! Czemu chcesz już iść? Wróć szybko i dokończ grę!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee wersja 2.0</translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation>© 2026 Quillbee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation>Quillbee napisali autorzy Quillbee dla dzieci, które uczą się tabliczki mnożenia. Każdy obrazek został narysowany, a każdy dźwięk i piosenka skomponowane specjalnie dla tej gry.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Szczególne podziękowania dla wszystkich dzieci, rodziców i nauczycieli, których uwagi pomogły ulepszyć grę! Dziękujemy za poświęcony czas. Quillbee jest lepszy niż kiedykolwiek i mamy nadzieję, że nadal będzie sprawiać radość i przynosić korzyść.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Proszę wybrać nagrody, które można zdobyć za ukończoną rundę. Runda to 25 kart i kilka pytań powtórkowych. Poniżej można zmienić opisy nagród.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Dziecko wygrywa... (opis nagrody)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Oferować tę nagrodę?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Dźwięki i muzyka </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień imię</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Usuń...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN rodzica</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Ustaw PIN...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Usuń PIN</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Czas odpowiedzi dla płynnych działań:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Czytaj pytania na głos</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Dla rodziców</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>O Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Plan ćwiczeń:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Zapisz i wyjdź</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Pamiętasz</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>to?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>BILET</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>WSTĘPU</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Gratulacje!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Proszę wpisać imię.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>To imię jest za długie.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Imię może zawierać tylko litery, cyfry, spacje, - i &apos;.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>To imię jest już zajęte.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Tego gracza już nie ma.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>Nie udało się przenieść %1 do kosza, więc nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Nie udało się zapisać gracza.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>PIN musi mieć cztery cyfry.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Nie udało się zapisać PIN-u.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 już gra.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 już gra na komputerze %2. Jeśli tamta gra się skończyła, rodzic może ją tu przejąć.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Przejąć grę %1 z komputera %2? Proszę to zrobić tylko wtedy, gdy nikt już tam nie gra jako %1.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Przejmij</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>Plik postępów %1 był uszkodzony. Odłożono go jako %2, a %1 zaczyna od nowa.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>Nie można użyć %1: to dowiązanie, plik o innych nazwach albo w ogóle nie plik.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>Postępy tej gry są zachowane tylko do jej końca.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>Nie można użyć folderu rodziny %1, bo to nie jest folder.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Ustawienia nie są zapisywane.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Odpowiedzi z tej gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>Nie udało się zapisać postępów: być może dysk jest pełny. Gra toczy się dalej i zapisze je ponownie po następnej odpowiedzi.</translation>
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
        <translation>działania płynnie</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>działania opanowane</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>rozegrana sesja</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Nie zapisano jeszcze żadnych odpowiedzi.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n działanie płynnie %1, dziś %2</numerusform>
            <numerusform>%n działania płynnie %1, dziś %2</numerusform>
            <numerusform>%n działań płynnie %1, dziś %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n działanie opanowane %1, dziś %2</numerusform>
            <numerusform>%n działania opanowane %1, dziś %2</numerusform>
            <numerusform>%n działań opanowanych %1, dziś %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n sesja rozegrana od %1</numerusform>
            <numerusform>%n sesje rozegrane od %1</numerusform>
            <numerusform>%n sesji rozegranych od %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Szybkość: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Postępy: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Opanowane karty</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>bieżąca runda (%1): %2 z %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>wszystkie rundy: %1 z %2 karty</numerusform>
            <numerusform>wszystkie rundy: %1 z %2 kart</numerusform>
            <numerusform>wszystkie rundy: %1 z %2 kart</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Dobre odpowiedzi:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Płynnie: %1 z %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Każde działanie pokazuje medianę
czasu trzech ostatnich
odpowiedzi, dobrych i złych.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Płynnie: dobrze w %1 s
w dwóch z trzech ostatnich.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Wolno: dobrze w dwóch z trzech,
ale nie tak szybko.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Nagroda wybrana w rundzie %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Odpowiedzi udzielone tuż
po pokazaniu działania
nie są liczone.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Postępy w czasie: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Powtórki rozłożone w czasie</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>opanowane działania: %1 z %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>działania na dziś: %1</translation>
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
        <translation>płynnie</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>wolno</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>jeszcze nie</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>jeszcze nie było</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>w nauce</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>opanowane</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>płynnie = dobrze w %1 s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>wolno = dobrze, ale wolno</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>wstęga zwycięzcy</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>cukierek</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 minut przy komputerze</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>lody</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>ciasteczko</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 minut wolnego czasu</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>błyszcząca moneta</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>puszka napoju</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>lizak</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>nagroda niespodzianka</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>nagroda do wyboru</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>film do wyboru</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwa</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trzy</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cztery</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pięć</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sześć</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siedem</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>osiem</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewięć</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dziesięć</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>jedenaście</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dwanaście</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 razy %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Zapisz i wyjdź</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, szansa na przypomnienie %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2, zadane %3 raz, dobrze %4</numerusform>
            <numerusform>%1: %2, zadane %3 razy, dobrze %4</numerusform>
            <numerusform>%1: %2, zadane %3 razy, dobrze %4</numerusform>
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
        <translation>Naciśnij 1, aby wybrać %1, 2 – %2, 3 – %3, 4 – %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Dobrze!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Każda liczba razy 0 daje 0. (6 razy 0 = 0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Każda liczba razy 1 daje tę samą liczbę. (6 razy 1 = 6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Razy 2 to tyle samo, co liczba dodana do siebie. (6 razy 2 = 6 + 6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Pomnóż liczbę przez 10 (dopisz 0) i podziel przez 2. (5 razy dowolna liczba)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Żeby pomnożyć przez 10, wystarczy dopisać 0 na końcu liczby. (6 razy 10 = 60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>Łatwo pomnożyć 11 przez liczbę od 1 do 9: wystarczy napisać tę liczbę dwa razy. (6 razy 11 = 66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Razy 6 łatwo policzyć: najpierw razy 3, a potem wynik razy 2. (5 razy 6 to 5 razy 3, a potem razy 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Klawisze: od 1 do 4 wybierają odpowiedź, Enter zatwierdza wpisaną, Tab i strzałki przechodzą między przyciskami. F1 otwiera to okno. Ctrl+Q lub Alt+F4 zapisuje i kończy grę, a na ekranie startowym zamyka program.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Opanowanie</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Pokaż widok Opanowanie</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Pokaż widok Szybkość</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Raport postępów</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Drukuj raport postępów</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>W czasie</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Pokaż widok W czasie</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Wszystkie działania, wiersz po wierszu</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Kliknij nagrodę, którą chcesz zdobyć...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Wybierz nagrodę strzałkami, a potem naciśnij Enter.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Wygrywasz: %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Imię gracza</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> sekunda</numerusform>
            <numerusform> sekundy</numerusform>
            <numerusform> sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Czas odpowiedzi dla płynnych działań</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Nagrody</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Opis nagrody</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>Dodano: %1.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Nowe imię: %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>Przenieść %1 do kosza? Postępy %1 można odzyskać z kosza na pulpicie.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zostaw</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>Przeniesiono do kosza: %1.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>PIN jest ustawiony.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>PIN nie jest ustawiony.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Zmień PIN...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Ustaw PIN...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Powtórki rozłożone w czasie</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Plan ćwiczeń</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>O planie ćwiczeń</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Do 25 nowych działań na rundę, każde opanowane przez dobre odpowiedzi z rzędu.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Kilka nowych działań dziennie, każde zadawane ponownie tuż przed zapomnieniem.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Obrazek: %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Proszę wpisać imię dziecka</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Kto gra?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Czyje postępy?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Ekran startowy Quillbee</translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation>Ustaw PIN rodzica</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Cztery cyfry. PIN będzie potrzebny przed otwarciem ustawień i przed usunięciem gracza.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nowy PIN</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Powtórz nowy PIN</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Nowy PIN:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Powtórz:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Te dwa PIN-y nie są takie same.</translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN rodzica</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Proszę wpisać PIN rodzica.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Ten PIN jest błędny. Została jedna próba.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Zbyt wiele błędnych prób. Proszę poczekać %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Sprawdzanie PIN-u…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Ten PIN jest błędny. Została %n próba.</numerusform>
            <numerusform>Ten PIN jest błędny. Zostały %n próby.</numerusform>
            <numerusform>Ten PIN jest błędny. Zostało %n prób.</numerusform>
        </translation>
    </message>
</context>
</TS>
