<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Beenden</translation>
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
        <translation>Du hast echte Zauberkräfte!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Schon wieder richtig, gut gemacht!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Klasse!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Du lernst richtig schnell!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Keine Aufgabe ist dir zu schwer!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>Mathe ist zu 98,5&#xa0;% einfach spitze!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Du wirst immer besser!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>Du kannst stolz auf dich sein!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Du bist ein Mathe-Profi!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Weißt du, wie toll du bist? Sooooo TOLL!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Heute lernen wir Mathe!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee, so macht Mathe Spaß.</translation>
    </message>
    <message>
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>Mit Quillbee lernst du Mathe! Du hast schon %1 Aufgaben bekommen und %2 richtig gelöst!</translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Das geht doch nicht auf! Warum willst du schon gehen? Komm bald wieder und spiel weiter!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Quillbee</source>
        <translation>Über Quillbee</translation>
    </message>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee Version 2.0</translation>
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
        <translation>Quillbee wurde von den Quillbee-Autoren für Kinder geschrieben, die das Einmaleins lernen. Alle Bilder, Klänge und Lieder sind eigens für dieses Spiel entstanden.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Ein besonderer Dank an alle Kinder, Eltern und Lehrkräfte, deren Rückmeldungen das Spiel besser gemacht haben! Danke für Ihre Zeit. Quillbee ist besser denn je, und wir hoffen, dass es Ihnen weiter Freude macht und hilft.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Wählen Sie, welche Belohnungen Sie für eine geschaffte Runde anbieten. Eine Runde besteht aus 25 Karten und einigen Wiederholungsfragen. Unten können Sie die Beschreibungen ändern.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Du gewinnst ... (Beschreibung)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Belohnung anbieten?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Töne und Musik </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Töne spielen</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Musik spielen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Eltern-PIN</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>PIN setzen...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>PIN löschen</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Antwortzeit für flüssige Aufgaben:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Aufgaben vorlesen</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Übungsplan:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Speichern &amp; Ende</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Weißt du</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>das noch?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>EINTRITT</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>FREI</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Glückwunsch!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Dieser Name ist zu lang.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Ein Name darf nur Buchstaben, Ziffern, Leerzeichen, - und &apos; enthalten.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Diesen Namen gibt es schon.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Dieses Profil gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden, daher wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>Die PIN muss aus vier Ziffern bestehen.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Die PIN konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 spielt schon.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 spielt schon auf dem Computer %2. Wenn das Spiel dort beendet ist, können Eltern es hier übernehmen.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Das Spiel von %1 von %2 übernehmen? Tun Sie das nur, wenn dort niemand mehr als %1 spielt.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>Die Fortschrittsdatei von %1 war beschädigt. Sie wurde als %2 beiseitegelegt, und %1 beginnt von vorn.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>Der Fortschritt konnte nicht gespeichert werden: Vielleicht ist die Festplatte voll. Das Spiel geht weiter und speichert nach der nächsten Antwort erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 kann nicht verwendet werden: Es ist ein Verweis, eine Datei mit weiteren Namen oder gar keine Datei.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>Der Fortschritt dieses Spiels bleibt nur erhalten, bis es endet.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>Der Ordner der Familie %1 kann nicht verwendet werden, da er kein Ordner ist.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Die Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Die Antworten dieses Spiels werden nicht aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>d MMMM</source>
        <extracomment>How the report&apos;s progress over time writes a day in words (Qt&apos;s date format).</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the report&apos;s progress over time writes a day under its time axis (Qt&apos;s date format).</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>Aufgaben flüssig</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>Aufgaben gelernt</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>eine gespielte Sitzung</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Noch keine Antworten aufgezeichnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n Aufgabe flüssig am %1, heute %2</numerusform>
            <numerusform>%n Aufgaben flüssig am %1, heute %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n Aufgabe gelernt am %1, heute %2</numerusform>
            <numerusform>%n Aufgaben gelernt am %1, heute %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n Sitzung gespielt seit dem %1</numerusform>
            <numerusform>%n Sitzungen gespielt seit dem %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Lernstand: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Gelernte Karten</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>diese Runde (%1): %2 von %3</translation>
    </message>
    <message>
        <source>all rounds: %1 of %2 cards</source>
        <translation>insgesamt: %1 von %2 Karten</translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Richtige Antworten:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 von %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Flüssig: %1 von %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Jede Aufgabe zeigt den Median
ihrer letzten drei Antworten,
richtig oder falsch.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Flüssig: zweimal von drei
richtig in %1&#xa0;s oder schneller.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Langsam: zweimal von drei
richtig, aber nicht so schnell.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Belohnung der Runde %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Antworten gleich nach dem
Zeigen der Aufgabe
zählen hier nicht.</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Verteiltes Üben</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>gemeisterte Aufgaben: %1 von %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>heute fällige Aufgaben: %1</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Verlauf: %1</translation>
    </message>
</context>
<context>
    <name>ReportCells</name>
    <message>
        <source>fluent</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: answered right quickly enough.</extracomment>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>langsam</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>noch nicht dran</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>wird geübt</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>gelernt</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>flüssig = richtig in %1&#xa0;s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>langsam = richtig, aber langsam</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>eine Siegerschleife</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>eine Süßigkeit</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 Minuten am Computer</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>ein Eis</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>einen Keks</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 Minuten Freizeit</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>eine glänzende Münze</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>eine Dose Limo</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>einen Lutscher</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>eine Überraschung</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>einen Preis deiner Wahl</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>einen Film deiner Wahl</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, Chance, sie zu wissen: %2 %</translation>
    </message>
    <message>
        <source>%1: %2, asked %3, right %4</source>
        <translation>%1: %2, %3-mal gefragt, %4-mal richtig</translation>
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
        <translation>Drücke 1 für %1, 2 für %2, 3 für %3, 4 für %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Jede Zahl mal 0 ergibt immer&#xa0;0. (6&#xa0;mal&#xa0;0&#xa0;=&#xa0;0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Jede Zahl mal 1 bleibt die Zahl selbst. (6&#xa0;mal&#xa0;1&#xa0;=&#xa0;6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Mal 2 heißt: die Zahl plus die gleiche Zahl. (6&#xa0;mal&#xa0;2&#xa0;=&#xa0;6&#xa0;+&#xa0;6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Nimm die Zahl mal 10 (häng&#xa0;eine&#xa0;0&#xa0;an) und teile sie dann durch 2. (5&#xa0;mal&#xa0;eine&#xa0;Zahl)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Mal 10 ist ganz leicht: Häng einfach eine 0 an die Zahl. (6&#xa0;mal&#xa0;10&#xa0;=&#xa0;60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>11 mal eine Zahl von 1 bis 9 ist leicht: Schreib die Zahl einfach zweimal hin. (6&#xa0;mal&#xa0;11&#xa0;=&#xa0;66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Mal 6 geht leicht: erst mal 3 und das Ergebnis dann mal 2. (5 mal 6 ist 5 mal 3, dann mal 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Tasten: 1 bis 4 wählen eine Antwort, die Eingabetaste gibt eine getippte ab, Tab und die Pfeiltasten gehen von Knopf zu Knopf. F1 öffnet dieses Fenster. Strg+Q oder Alt+F4 speichert und beendet das Spiel und beendet es auf dem Startbildschirm.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Lernstand</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Lernstand zeigen</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Tempo zeigen</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Lernstand</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Lernstand drucken</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Verlauf zeigen</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Alle Aufgaben, Zeile für Zeile</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Klick auf die Belohnung, die du dir verdienen möchtest ...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Wähle eine Belohnung mit den Pfeiltasten und drücke dann die Eingabetaste.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Du gewinnst %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Name des Kindes</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Antwortzeit für flüssige Aufgaben</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Belohnungen</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Beschreibung der Belohnung</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>%1 wurde angelegt.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Der Name ist jetzt %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>%1 in den Papierkorb verschieben? Den Lernstand von %1 können Sie aus dem Papierkorb des Desktops zurückholen.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 liegt jetzt im Papierkorb.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>Eine PIN ist gesetzt.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>Keine PIN gesetzt.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>PIN ändern...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>PIN setzen...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Verteiltes Üben</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Übungsplan</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Über den Übungsplan</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Bis zu 25 neue Aufgaben je Runde, jede durch richtige Antworten hintereinander gelernt.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Wenige neue Aufgaben am Tag, jede kurz vor dem Vergessen wieder gefragt.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild: %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Geben Sie den Namen Ihres Kindes ein</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Wessen Lernstand?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Quillbee-Startbildschirm</translation>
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
        <translation>Eltern-PIN setzen</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Vier Ziffern. Die PIN wird dann abgefragt, bevor sich die Einstellungen öffnen und bevor ein Kind gelöscht wird.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Neue PIN wiederholen</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Neue PIN:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Die beiden PINs sind nicht gleich.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Eltern-PIN</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Bitte geben Sie die Eltern-PIN ein.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Diese PIN stimmt nicht. Noch ein Versuch.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Zu viele falsche Versuche. Bitte warten Sie %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Die PIN wird geprüft …</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Diese PIN stimmt nicht. Noch %n Versuch.</numerusform>
            <numerusform>Diese PIN stimmt nicht. Noch %n Versuche.</numerusform>
        </translation>
    </message>
</context>
</TS>
