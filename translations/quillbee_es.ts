<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Salir</translation>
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
        <translation>¡Tienes un toque mágico!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>¡Otra vez la respuesta correcta, muy bien!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>¡Genial!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>¡Aprendes muy rápido!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>¡Ninguna cuenta es demasiado difícil para ti!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>¡Las mates son geniales el 98,5&#xa0;% del tiempo!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>¡Cada vez lo haces mejor!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>¡Qué buen trabajo, enhorabuena!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>¡Eres un as de las mates!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>¿Sabes lo genial que eres? ¡Muuuuy GENIAL!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>¡Hoy aprendemos mates!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee, para aprender mates.</translation>
    </message>
    <message>
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>¡Con Quillbee aprendes mates! ¡Ya has respondido %1 preguntas y has acertado %2!</translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>¡Esto no me cuadra! ¿Por qué te quieres ir? ¡Vuelve pronto para terminar el juego!</translation>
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
        <translation>Quillbee versión 2.0</translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation>© 2026 Quillbee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation>Quillbee lo han escrito los autores de Quillbee para los niños que aprenden las tablas de multiplicar. Cada dibujo, cada sonido y cada canción se han creado para este juego.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>¡Gracias de corazón a todos los niños, padres y profesores que con sus opiniones nos han ayudado a mejorar el juego! Gracias por su tiempo. Quillbee es mejor que nunca y esperamos que lo siga disfrutando y aprovechando.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Elija qué premios quiere ofrecer al completar una ronda. Una ronda consta de 25 tarjetas y algunas preguntas de repaso. Abajo puede cambiar la descripción de los premios.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Ganas... (describa el premio)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>¿Ofrecer este premio?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Sonido y música </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Activar sonidos</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Activar música</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Quitar...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN parental</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Crear PIN...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Quitar PIN</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Tiempo para una respuesta fluida:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Leer las preguntas en voz alta</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Plan de práctica:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>de repaso</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>LIBRE</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>¡Felicidades!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Escriba un nombre.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Ese nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Un nombre solo puede tener letras, cifras, espacios, - y &apos;.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Ese nombre ya existe.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Ese perfil ya no existe.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>No se ha podido mover a %1 a la papelera, así que no se ha quitado nada.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>No se ha podido guardar el perfil.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>El PIN debe tener cuatro cifras.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>No se ha podido guardar el PIN.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 ya está jugando.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 ya está jugando en el ordenador %2. Si esa partida ha terminado, un padre o una madre puede continuarla aquí.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>¿Continuar aquí la partida de %1 abierta en %2? Hágalo solo si allí ya nadie juega como %1.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Continuar aquí</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>El archivo de progreso de %1 estaba dañado. Se ha apartado como %2 y %1 empieza de nuevo.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>No se pudo guardar el progreso: puede que el disco esté lleno. La partida continúa y vuelve a guardar tras la próxima respuesta.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 no se puede usar: es un enlace, un archivo con otros nombres o no es un archivo.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>El progreso de esta partida solo se conserva hasta que termine.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>La carpeta de la familia %1 no se puede usar porque no es una carpeta.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Los ajustes no se guardan.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Las respuestas de esta partida no se registran.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>d MMMM</source>
        <extracomment>How the report&apos;s progress over time writes a day in words (Qt&apos;s date format).</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How the report&apos;s progress over time writes a day under its time axis (Qt&apos;s date format).</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>facts fluent</source>
        <translation>operaciones fluidas</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>operaciones aprendidas</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>una sesión jugada</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Aún no hay respuestas registradas.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n operación fluida el %1, %2 hoy</numerusform>
            <numerusform>%n operaciones fluidas el %1, %2 hoy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n operación aprendida el %1, %2 hoy</numerusform>
            <numerusform>%n operaciones aprendidas el %1, %2 hoy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n sesión jugada desde el %1</numerusform>
            <numerusform>%n sesiones jugadas desde el %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Rapidez: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Progreso: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Tarjetas aprendidas</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>ronda actual (%1): %2 de %3</translation>
    </message>
    <message>
        <source>all rounds: %1 of %2 cards</source>
        <translation>en total: %1 de %2 tarjetas</translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Respuestas correctas:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 de %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Fluidas: %1 de %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Cada operación muestra la
mediana del tiempo de sus
tres últimas respuestas,
bien o mal.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Fluida: bien en %1&#xa0;s
en dos de las tres últimas.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Lenta: bien en dos de tres,
pero no tan rápido.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Premio elegido, ronda %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Las respuestas dadas justo
después de ver la operación
no cuentan.</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Práctica espaciada</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>dominadas: %1 de %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>para repasar hoy: %1</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Evolución: %1</translation>
    </message>
</context>
<context>
    <name>ReportCells</name>
    <message>
        <source>fluent</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: answered right quickly enough.</extracomment>
        <translation>fluida</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>lenta</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>aún no</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>aún sin ver</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>aprendida</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>fluida = bien en %1&#xa0;s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>lenta = bien, pero lenta</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>una cinta de campeón</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>una golosina</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 minutos de ordenador</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>un helado</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>una galleta</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 minutos de tiempo libre</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>una moneda brillante</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>un refresco</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>una piruleta</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>un premio sorpresa</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>un premio a elegir</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>una película a elegir</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>once</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doce</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, probabilidad de recordarla: %2 %</translation>
    </message>
    <message>
        <source>%1: %2, asked %3, right %4</source>
        <translation>%1: %2, preguntada %3 veces, acertada %4</translation>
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
        <translation>Pulsa 1 para %1, 2 para %2, 3 para %3, 4 para %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>¡Bien!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Cualquier número por 0 da siempre&#xa0;0. (6&#xa0;por&#xa0;0&#xa0;=&#xa0;0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Cualquier número por 1 da el mismo número. (6&#xa0;por&#xa0;1&#xa0;=&#xa0;6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Multiplicar por 2 es sumar el número consigo mismo. (6&#xa0;por&#xa0;2&#xa0;=&#xa0;6&#xa0;+&#xa0;6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Multiplica el número por 10 (añade&#xa0;un&#xa0;0) y divídelo entre 2. (5 por cualquier número)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Para multiplicar por 10, solo tienes que añadir un 0 al final del número. (6&#xa0;por&#xa0;10&#xa0;=&#xa0;60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>Multiplicar 11 por un número del 1 al 9 es fácil: escribe el número dos veces. (6&#xa0;por&#xa0;11&#xa0;=&#xa0;66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Para multiplicar por 6, multiplica por 3 y luego el resultado por 2. (5 por 6 es 5 por 3 y luego por 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Teclas: de 1 a 4 eligen una respuesta, Intro entrega una escrita, Tab y las flechas pasan de un botón a otro. F1 abre esta ventana. Ctrl+Q o Alt+F4 guarda y sale del juego, y en la pantalla de inicio sale.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rapidez</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Mostrar el dominio</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Mostrar la rapidez</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Imprimir el informe de progreso</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Mostrar la evolución</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Todas las operaciones, fila por fila</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Haz clic en el premio que quieres ganar...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Elige un premio con las flechas y pulsa Intro.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>¡Ganas %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nombre del niño</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Tiempo para una respuesta fluida</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Descripción del premio</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>Se ha añadido a %1.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>El nombre ahora es %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>¿Mover a %1 a la papelera? El progreso de %1 se puede recuperar desde la papelera del escritorio.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 está en la papelera.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>Hay un PIN.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>No hay ningún PIN.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Cambiar PIN...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Crear PIN...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Práctica espaciada</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Plan de práctica</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Acerca del plan de práctica</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Hasta 25 operaciones nuevas por ronda, cada una aprendida con respuestas correctas seguidas.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Unas pocas operaciones nuevas al día, cada una preguntada otra vez justo antes de olvidarla.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Escriba el nombre de su hijo o hija</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>¿El progreso de quién?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Pantalla de inicio de Quillbee</translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation>¡Vale!</translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation>Crear el PIN parental</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Cuatro cifras. Se pedirá el PIN antes de abrir la configuración y antes de quitar a un niño.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>PIN nuevo</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Repetir el PIN nuevo</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>PIN nuevo:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Los dos PIN no coinciden.</translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN parental</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Escriba el PIN parental.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Ese PIN no es correcto. Le queda un intento.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Demasiados intentos fallidos. Espere %1, por favor.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Comprobando el PIN…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Ese PIN no es correcto. Le queda %n intento.</numerusform>
            <numerusform>Ese PIN no es correcto. Le quedan %n intentos.</numerusform>
        </translation>
    </message>
</context>
</TS>
