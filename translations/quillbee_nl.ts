<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Stoppen</translation>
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
        <translation>Jij hebt toverhanden!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Weer het goede antwoord, goed zo!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Super!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Jij leert snel!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Geen som is te moeilijk voor jou!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>Rekenen is 98,5% van de tijd top!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Je wordt steeds beter!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>Je mag trots zijn op jezelf!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Jij bent een rekenkampioen!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Weet je hoe goed je bent? Suuuuper GOED!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Vandaag gaan we rekenen!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee, zo leer je rekenen.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>Met Quillbee leer je rekenen! Je hebt al %1 som gekregen en er %2 goed gedaan!</numerusform>
            <numerusform>Met Quillbee leer je rekenen! Je hebt al %1 sommen gekregen en er %2 goed gedaan!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Dat klopt toch niet! Waarom wil je al weg? Kom snel terug en speel verder!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee versie 2.0</translation>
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
        <translation>Quillbee is geschreven door de makers van Quillbee voor kinderen die de tafels leren. Elke tekening, elk geluid en elk liedje is speciaal voor dit spel gemaakt.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Speciale dank aan alle kinderen, ouders en leerkrachten die ons met hun reacties hebben geholpen het spel beter te maken! Bedankt voor uw tijd. Quillbee is beter dan ooit en we hopen dat u er nog lang plezier en nut van hebt.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Kies welke beloningen u wilt geven voor een voltooide ronde. Een ronde bestaat uit 25 kaarten en enkele herhaalvragen. Hieronder kunt u de omschrijvingen aanpassen.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Het kind wint... (omschrijf de beloning)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Deze beloning aanbieden?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Geluid en muziek </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Geluiden afspelen</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Ouder-pincode</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Pincode instellen...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Pincode verwijderen</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Antwoordtijd voor vlotte sommen:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Vragen voorlezen</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Voor ouders</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Over Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Oefenplan:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Opslaan en stoppen</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Weet je deze</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>nog?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>TOEGANG</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Gefeliciteerd!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Typ een naam.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Die naam is te lang.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Een naam mag alleen letters, cijfers, spaties, - en &apos; bevatten.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Die naam bestaat al.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Die speler is er niet meer.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>%1 kon niet naar de prullenbak worden verplaatst, dus er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>De speler kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>De pincode moet uit vier cijfers bestaan.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>De pincode kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 speelt al.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 speelt al op de computer %2. Als dat spel afgelopen is, kan een ouder het hier overnemen.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Het spel van %1 overnemen van %2? Doe dit alleen als daar niemand meer als %1 speelt.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>Het voortgangsbestand van %1 was beschadigd. Het is apart gezet als %2, en %1 begint opnieuw.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 kan niet worden gebruikt: het is een koppeling, een bestand met andere namen of helemaal geen bestand.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>De voortgang van dit spel blijft alleen bewaard tot het afloopt.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>De map van het gezin %1 kan niet worden gebruikt, want het is geen map.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>De instellingen worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>De antwoorden van dit spel worden niet vastgelegd.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>De voortgang kon niet worden opgeslagen: misschien is de schijf vol. Het spel gaat door en slaat na het volgende antwoord opnieuw op.</translation>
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
        <translation>vlotte sommen</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>geleerde sommen</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>een gespeelde sessie</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Nog geen antwoorden vastgelegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n vlotte som op %1, %2 vandaag</numerusform>
            <numerusform>%n vlotte sommen op %1, %2 vandaag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n geleerde som op %1, %2 vandaag</numerusform>
            <numerusform>%n geleerde sommen op %1, %2 vandaag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n sessie gespeeld sinds %1</numerusform>
            <numerusform>%n sessies gespeeld sinds %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Snelheid: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Voortgang: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Geleerde kaarten</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>deze ronde (%1): %2 van %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>alle rondes: %1 van %2 kaart</numerusform>
            <numerusform>alle rondes: %1 van %2 kaarten</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Goede antwoorden:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 van %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Vlotte sommen: %1 van %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Elke som toont de mediaan
van de tijd van de laatste
drie antwoorden, goed of fout.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Vlot: goed binnen %1 s
in twee van de laatste drie.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Traag: goed in twee van drie,
maar niet zo snel.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Gekozen beloning ronde %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Antwoorden vlak nadat
de som getoond werd,
tellen niet mee.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Voortgang in de tijd: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Gespreid oefenen</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>geleerde sommen: %1 van %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>sommen voor vandaag: %1</translation>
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
        <translation>vlot</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>traag</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>nog niet</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>nog niet aan de beurt</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>wordt geoefend</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>geleerd</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>vlot = goed binnen %1 s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>traag = goed maar traag</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>een winnaarslint</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>een snoepje</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 minuten op de computer</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>een ijsje</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>een koekje</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 minuten vrije tijd</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>een glimmende munt</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>een blikje frisdrank</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>een lolly</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>een verrassing</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>een prijs naar keuze</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>een film naar keuze</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>one</source>
        <translation>een</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>twaalf</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 keer %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Opslaan en stoppen</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, kans om het te weten %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2, %3 keer gevraagd, %4 keer goed</numerusform>
            <numerusform>%1: %2, %3 keer gevraagd, %4 keer goed</numerusform>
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
        <translation>Druk op 1 voor %1, 2 voor %2, 3 voor %3, 4 voor %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Goed zo!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Elk getal keer 0 is altijd 0. (6 keer 0 = 0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Elk getal keer 1 blijft hetzelfde getal. (6 keer 1 = 6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Keer 2 is het getal plus hetzelfde getal. (6 keer 2 = 6 + 6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Doe het getal keer 10 (zet er een 0 achter) en deel het door 2. (5 keer een getal)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Keer 10 is makkelijk: zet gewoon een 0 achter het getal. (6 keer 10 = 60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>11 keer een getal van 1 tot 9 is makkelijk: schrijf het getal gewoon twee keer. (6 keer 11 = 66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Keer 6 gaat makkelijk: eerst keer 3 en de uitkomst dan keer 2. (5 keer 6 is 5 keer 3, en dat keer 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Toetsen: 1 tot en met 4 kiezen een antwoord, Enter geeft een getypt antwoord, Tab en de pijltjes gaan van knop naar knop. F1 opent dit venster. Ctrl+Q of Alt+F4 slaat op en sluit het spel, en stopt op het beginscherm.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Beheersing</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>De weergave Beheersing tonen</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>De weergave Snelheid tonen</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Voortgangsrapport</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Het voortgangsrapport afdrukken</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>In de tijd</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>De weergave In de tijd tonen</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Alle sommen, rij voor rij</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Klik op de beloning die je wilt verdienen...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Kies een beloning met de pijltjes en druk dan op Enter.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Je wint %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Naam van de speler</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> seconde</numerusform>
            <numerusform> seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Antwoordtijd voor vlotte sommen</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Beloningen</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Omschrijving van de beloning</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>%1 is toegevoegd.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>De naam is nu %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>%1 naar de prullenbak verplaatsen? De voortgang van %1 kunt u terughalen uit de prullenbak van het bureaublad.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Naar de prullenbak</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 staat nu in de prullenbak.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>Er is een pincode ingesteld.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>Geen pincode ingesteld.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Pincode wijzigen...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Pincode instellen...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Gespreid oefenen</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Oefenplan</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Over het oefenplan</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Tot 25 nieuwe sommen per ronde, elk geleerd door goede antwoorden na elkaar.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Een paar nieuwe sommen per dag, elk opnieuw gevraagd vlak voordat hij vergeten wordt.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Afbeelding van %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Typ de naam van uw kind</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wie speelt er?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Wiens voortgang?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Beginscherm van Quillbee</translation>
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
        <translation>Ouder-pincode instellen</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Vier cijfers. De pincode wordt dan gevraagd voordat de instellingen opengaan en voordat een speler wordt verwijderd.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nieuwe pincode</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Nieuwe pincode herhalen</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Nieuwe pincode:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Herhalen:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>De twee pincodes zijn niet gelijk.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Ouder-pincode</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Typ de ouder-pincode.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Die pincode klopt niet. Nog één poging.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Te veel foute pogingen. Wacht %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>De pincode wordt gecontroleerd…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Die pincode klopt niet. Nog %n poging.</numerusform>
            <numerusform>Die pincode klopt niet. Nog %n pogingen.</numerusform>
        </translation>
    </message>
</context>
</TS>
