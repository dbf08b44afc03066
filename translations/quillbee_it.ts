<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Esci</translation>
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
        <translation>Hai un tocco magico!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Di nuovo la risposta giusta, ottimo lavoro!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Fantastico!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Stai imparando in fretta!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Nessun calcolo è troppo difficile per te!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>La matematica è forte il 98,5% delle volte!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Stai migliorando!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>È un risultato di cui andare fieri!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Sei un campione di matematica!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Lo sai quanto sei forte? Fortissimooo!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Oggi impariamo la matematica!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee, la matematica che diverte.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>Con Quillbee impari la matematica! Ti è stata fatta %1 domanda e ne hai indovinate %2!</numerusform>
            <numerusform>Con Quillbee impari la matematica! Ti sono state fatte %1 domande e ne hai indovinate %2!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Così i conti non tornano! Perché vuoi già andare via? Torna presto a finire il gioco!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee versione 2.0</translation>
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
        <translation>Quillbee è stato scritto dagli autori di Quillbee per i bambini che imparano le tabelline. Ogni immagine è stata disegnata, e ogni suono e canzone composti, apposta per questo gioco.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Un ringraziamento speciale a tutti i bambini, i genitori e gli insegnanti che ci hanno aiutato a migliorare il gioco con i loro consigli! Grazie per il Suo tempo. Quillbee è migliore che mai e speriamo che continui a piacerLe e a esserLe utile.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Scelga i premi che è disposto a offrire per ogni turno completato. Un turno è fatto di 25 carte e di alcune domande di ripasso. Qui sotto può modificare la descrizione dei premi.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Il bambino vince... (descriva il premio)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Offrire questo premio?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Suoni e musica </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Elimina...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN dei genitori</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Imposta PIN...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Rimuovi PIN</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Tempo di risposta per i calcoli veloci:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Leggi le domande ad alta voce</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Area genitori</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Informazioni su Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Piano di esercizio:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Salva ed esci</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Ti ricordi</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>questa?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>INGRESSO</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>OMAGGIO</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Complimenti!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Scriva un nome.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Questo nome è troppo lungo.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Un nome può contenere solo lettere, cifre, spazi, - e &apos;.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Questo nome esiste già.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Questo giocatore non c&apos;è più.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>Non è stato possibile spostare %1 nel cestino, quindi non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Non è stato possibile salvare il giocatore.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>Il PIN deve avere quattro cifre.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Non è stato possibile salvare il PIN.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 sta già giocando.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 sta già giocando sul computer %2. Se quella partita è finita, un genitore può riprenderla qui.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Riprendere la partita di %1 da %2? Lo faccia solo se lì nessuno gioca più come %1.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>Il file dei progressi di %1 era danneggiato. È stato messo da parte come %2, e %1 ricomincia da capo.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 non si può usare: è un collegamento, un file con altri nomi o non è affatto un file.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>I progressi di questa partita restano solo fino alla sua fine.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>La cartella della famiglia %1 non si può usare, perché non è una cartella.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Le impostazioni non vengono salvate.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Le risposte di questa partita non vengono registrate.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>Non è stato possibile salvare i progressi: forse il disco è pieno. Il gioco continua e salva di nuovo dopo la prossima risposta.</translation>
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
        <translation>calcoli veloci</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>calcoli imparati</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>una partita giocata</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Nessuna risposta registrata finora.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n calcolo veloce il %1, %2 oggi</numerusform>
            <numerusform>%n calcoli veloci il %1, %2 oggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n calcolo imparato il %1, %2 oggi</numerusform>
            <numerusform>%n calcoli imparati il %1, %2 oggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n partita giocata dal %1</numerusform>
            <numerusform>%n partite giocate dal %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Velocità: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Progressi: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Carte completate</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>turno attuale (%1): %2 di %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>tutti i turni: %1 di %2 carta</numerusform>
            <numerusform>tutti i turni: %1 di %2 carte</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Risposte giuste:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 di %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Calcoli veloci: %1 di %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Ogni calcolo mostra la mediana
del tempo delle ultime tre
risposte, giuste o sbagliate.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Veloce: giusto entro %1 s
in due delle ultime tre.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Lento: giusto in due su tre,
ma non così in fretta.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Premio scelto, turno %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Le risposte date subito
dopo aver visto il calcolo
non contano.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Progressi nel tempo: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Ripasso distanziato</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>calcoli imparati: %1 di %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>calcoli da ripassare oggi: %1</translation>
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
        <translation>veloce</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>lento</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>non ancora</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>non ancora introdotto</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>da imparare</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>imparato</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>veloce = giusto entro %1 s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>lento = giusto ma lento</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>una coccarda</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>una caramella</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 minuti al computer</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>un gelato</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>un biscotto</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 minuti di tempo libero</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>una moneta luccicante</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>una lattina di bibita</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>un lecca-lecca</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>un premio a sorpresa</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>un premio a tua scelta</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>un film a tua scelta</translation>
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
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>undici</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dodici</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Salva ed esci</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, probabilità di ricordarlo %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2, chiesto %3 volta, giusto %4</numerusform>
            <numerusform>%1: %2, chiesto %3 volte, giusto %4</numerusform>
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
        <translation>Premi 1 per %1, 2 per %2, 3 per %3, 4 per %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 fa %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Giusto!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Ogni numero moltiplicato per 0 fa sempre 0. (6 per 0 = 0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Ogni numero moltiplicato per 1 resta lo stesso numero. (6 per 1 = 6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Moltiplicare per 2 è come sommare il numero a se stesso. (6 per 2 = 6 + 6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Moltiplica il numero per 10 (aggiungi uno 0) e poi dividilo per 2. (5 per un numero)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Per moltiplicare per 10 basta aggiungere uno 0 in fondo al numero. (6 per 10 = 60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>È facile moltiplicare per 11 un numero da 1 a 9: basta scrivere il numero due volte. (6 per 11 = 66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Per moltiplicare per 6 in modo facile, moltiplica per 3 e poi per 2. (5 per 6 è 5 per 3, e poi il risultato per 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Tasti: da 1 a 4 scelgono una risposta, Invio conferma quella scritta, Tab e le frecce passano da un pulsante all&apos;altro. F1 apre questa finestra. Ctrl+Q o Alt+F4 salva ed esce dal gioco, e nella schermata iniziale chiude il programma.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Padronanza</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Mostra la vista Padronanza</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Mostra la vista Velocità</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Stampa i progressi</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Nel tempo</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Mostra la vista Nel tempo</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Tutti i calcoli, riga per riga</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Fai clic sul premio che vuoi vincere...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Scegli un premio con le frecce, poi premi Invio.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Hai vinto %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> secondo</numerusform>
            <numerusform> secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Tempo di risposta per i calcoli veloci</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Premi</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Descrizione del premio</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>%1 è stato aggiunto.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Ora il nome è %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>Spostare %1 nel cestino? I progressi di %1 si possono recuperare dal cestino del desktop.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 è stato spostato nel cestino.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>È impostato un PIN.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>Nessun PIN impostato.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Cambia PIN...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Imposta PIN...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Ripasso distanziato</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Piano di esercizio</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Informazioni sul piano di esercizio</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Fino a 25 nuovi calcoli per turno, ognuno imparato con risposte giuste di seguito.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Pochi calcoli nuovi al giorno, ognuno richiesto di nuovo poco prima di essere dimenticato.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Immagine di %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Scriva il nome del bambino</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>I progressi di chi?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Schermata iniziale di Quillbee</translation>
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
        <translation>Imposti il PIN dei genitori</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Quattro cifre. Il PIN verrà chiesto prima di aprire le impostazioni e prima di eliminare un giocatore.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nuovo PIN</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Ripeti il nuovo PIN</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Nuovo PIN:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Ripeti:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>I due PIN non sono uguali.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN dei genitori</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Scriva il PIN dei genitori.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Il PIN non è giusto. Ancora un tentativo.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Troppi tentativi sbagliati. Attenda %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Verifica del PIN…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Il PIN non è giusto. Ancora %n tentativo.</numerusform>
            <numerusform>Il PIN non è giusto. Ancora %n tentativi.</numerusform>
        </translation>
    </message>
</context>
</TS>
