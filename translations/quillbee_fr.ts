<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Quitter</translation>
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
        <translation>C&apos;est magique&#xa0;!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Encore la bonne réponse, bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Génial&#xa0;!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Tu apprends très vite&#xa0;!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Aucun calcul n&apos;est trop difficile pour toi&#xa0;!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>Les maths, c&apos;est génial 98,5&#xa0;% du temps&#xa0;!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Tu fais des progrès&#xa0;!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>Bravo, quel beau travail&#xa0;!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Tu es un as des maths&#xa0;!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Tu sais que tu es super&#xa0;? Troooop SUPER&#xa0;!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Aujourd&apos;hui, on apprend les maths&#xa0;!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee, pour apprendre les maths.</translation>
    </message>
    <message>
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>Avec Quillbee, on apprend les maths&#xa0;! On t&apos;a posé %1 questions et tu as eu %2 bonnes réponses&#xa0;!</translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Ça ne tombe pas juste&#xa0;! Pourquoi veux-tu déjà partir&#xa0;? Reviens vite pour finir la partie&#xa0;!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>About Quillbee</source>
        <translation>À propos de Quillbee</translation>
    </message>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee version 2.0</translation>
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
        <translation>Quillbee a été écrit par les auteurs de Quillbee pour les enfants qui apprennent leurs tables de multiplication. Chaque image, chaque son et chaque chanson ont été créés pour ce jeu.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Un grand merci à tous les enfants, parents et enseignants dont les remarques ont aidé à améliorer ce jeu&#xa0;! Merci pour votre temps. Quillbee est meilleur que jamais et nous espérons qu&apos;il continuera à vous plaire et à vous être utile.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Choisissez les récompenses que vous voulez offrir pour une manche réussie. Une manche compte 25 cartes et quelques questions de révision. Vous pouvez modifier les descriptions ci-dessous.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Tu gagnes... (la récompense)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Offrir cette récompense&#xa0;?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Sons et musique </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Jouer la musique</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Retirer...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Code parental</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Définir...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Temps de réponse d&apos;un calcul fluide&#xa0;:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Lire les questions à voix haute</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Plan d&apos;exercice&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>de révision</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>LIBRE</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Félicitations&#xa0;!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Ce nom est trop long.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Un nom ne peut contenir que des lettres, des chiffres, des espaces, - et &apos;.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Ce nom est déjà pris.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Ce profil n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>Impossible de mettre %1 à la corbeille&#xa0;: rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Le profil n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>Le code doit comporter quatre chiffres.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Le code n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 joue déjà.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 joue déjà sur l&apos;ordinateur %2. Si cette partie est terminée, un parent peut la reprendre ici.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Reprendre ici la partie de %1 ouverte sur %2 ? Ne le faites que si personne n&apos;y joue plus en tant que %1.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>Le fichier de progression de %1 était endommagé. Il a été mis de côté sous le nom %2, et %1 recommence à zéro.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>La progression n&apos;a pas pu être enregistrée : le disque est peut-être plein. La partie continue et enregistre de nouveau après la prochaine réponse.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 est inutilisable : c&apos;est un lien, un fichier qui porte d&apos;autres noms, ou pas un fichier du tout.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>La progression de cette partie n&apos;est conservée que jusqu&apos;à sa fin.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>Le dossier de la famille %1 est inutilisable, car ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Les réglages ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Les réponses de cette partie ne sont pas consignées.</translation>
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
        <translation>calculs fluides</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>calculs acquis</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>une séance jouée</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Aucune réponse enregistrée pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n calcul fluide le %1, %2 aujourd’hui</numerusform>
            <numerusform>%n calculs fluides le %1, %2 aujourd’hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n calcul acquis le %1, %2 aujourd’hui</numerusform>
            <numerusform>%n calculs acquis le %1, %2 aujourd’hui</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n séance jouée depuis le %1</numerusform>
            <numerusform>%n séances jouées depuis le %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Vitesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Progrès&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Cartes réussies</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>manche en cours (%1)&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <source>all rounds: %1 of %2 cards</source>
        <translation>en tout&#xa0;: %1 sur %2 cartes</translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Bonnes réponses&#xa0;:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Calculs fluides&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Chaque calcul montre le
temps médian de ses trois
dernières réponses,
justes ou fausses.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Fluide&#xa0;: juste en %1&#xa0;s
deux fois sur trois.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Lent&#xa0;: juste deux fois sur
trois, mais moins vite.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Récompense de la manche %1&#xa0;:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Les réponses données juste
après que le calcul a été
montré ne comptent pas.</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Pratique espacée</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>calculs maîtrisés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>calculs à revoir aujourd&apos;hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Évolution&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReportCells</name>
    <message>
        <source>fluent</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: answered right quickly enough.</extracomment>
        <translation>fluide</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>lent</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>pas encore vu</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>acquis</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>fluide = juste en %1&#xa0;s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>lent = juste, mais lent</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>une cocarde de champion</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>des bonbons</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 minutes d&apos;ordinateur</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>une glace</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>un biscuit</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 minutes de temps libre</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>une pièce brillante</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>une canette de soda</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>une sucette</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>un cadeau surprise</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>un cadeau au choix</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>un film au choix</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>douze</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, chance de s&apos;en souvenir&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2, asked %3, right %4</source>
        <translation>%1&#xa0;: %2, posée %3 fois, juste %4 fois</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Press 1 for %1, 2 for %2, 3 for %3, 4 for %4</source>
        <translation>Appuie sur 1 pour %1, 2 pour %2, 3 pour %3, 4 pour %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 égale %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Un nombre multiplié par 0, ça fait toujours&#xa0;0. (6&#xa0;fois&#xa0;0&#xa0;=&#xa0;0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Un nombre multiplié par 1 reste le même nombre. (6&#xa0;fois&#xa0;1&#xa0;=&#xa0;6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Multiplier par 2, c&apos;est ajouter le nombre à lui-même. (6&#xa0;fois&#xa0;2&#xa0;=&#xa0;6&#xa0;+&#xa0;6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Multiplie le nombre par 10 (ajoute&#xa0;un&#xa0;0), puis divise-le par 2. (5&#xa0;fois&#xa0;un&#xa0;nombre)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Pour multiplier par 10, il suffit d&apos;ajouter un 0 à la fin du nombre. (6&#xa0;fois&#xa0;10&#xa0;=&#xa0;60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>11 fois un nombre de 1 à 9, c&apos;est facile&#xa0;: écris le nombre deux fois. (6&#xa0;fois&#xa0;11&#xa0;=&#xa0;66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Pour multiplier par 6, multiplie par 3, puis multiplie le résultat par 2. (5 fois 6, c&apos;est 5 fois 3, puis fois 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Touches&#xa0;: 1 à 4 choisissent une réponse, Entrée valide une réponse tapée, Tab et les flèches passent d’un bouton à l’autre. F1 ouvre cette fenêtre. Ctrl+Q ou Alt+F4 enregistre et quitte le jeu, et quitte depuis l’écran d’accueil.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Maîtrise</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Afficher la maîtrise</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Afficher la vitesse</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Rapport de progrès</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Imprimer le rapport de progrès</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Afficher l’évolution</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Toutes les opérations, ligne par ligne</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Clique sur la récompense que tu veux gagner...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Choisis une récompense avec les flèches, puis appuie sur Entrée.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Tu gagnes %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nom de l&apos;enfant</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Temps de réponse d&apos;un calcul fluide</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Récompenses</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Description de la récompense</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>Profil ajouté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Le nom est maintenant %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>Mettre %1 à la corbeille&#xa0;? La progression de %1 pourra être récupérée dans la corbeille du bureau.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 est dans la corbeille.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>Un code est défini.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>Aucun code n&apos;est défini.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Définir...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Pratique espacée</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Plan d&apos;exercice</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>À propos du plan d&apos;exercice</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Jusqu&apos;à 25 nouveaux calculs par manche, chacun appris par des réponses justes d&apos;affilée.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Quelques nouveaux calculs par jour, chacun redemandé juste avant d&apos;être oublié.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Tapez le nom de votre enfant</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Les progrès de qui&#xa0;?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Écran d’accueil de Quillbee</translation>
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
        <translation>Définir le code parental</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Quatre chiffres. Le code sera ensuite demandé avant d&apos;ouvrir les paramètres et avant de retirer un enfant.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Confirmer le nouveau code</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Nouveau code&#xa0;:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Les deux codes ne sont pas identiques.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Code parental</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Veuillez taper le code parental.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Ce code n&apos;est pas le bon. Encore un essai.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Trop d&apos;essais erronés. Veuillez patienter %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Vérification du code…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Ce code n&apos;est pas le bon. Encore %n essai.</numerusform>
            <numerusform>Ce code n&apos;est pas le bon. Encore %n essais.</numerusform>
        </translation>
    </message>
</context>
</TS>
