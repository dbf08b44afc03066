<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Sair</translation>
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
        <translation>Você tem um toque mágico!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Acertou de novo, muito bem!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Incrível!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Você está aprendendo rápido!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Nenhuma conta é difícil demais para você!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>A matemática é demais 98,5% do tempo!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Você está melhorando!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>Você pode se orgulhar de si!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Você é fera em matemática!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Sabe como você é incrível? Incríííível!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Hoje vamos aprender matemática!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee, aprender matemática é assim.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>Com o Quillbee você aprende matemática! Você já respondeu %1 pergunta e acertou %2!</numerusform>
            <numerusform>Com o Quillbee você aprende matemática! Você já respondeu %1 perguntas e acertou %2!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Essa conta não fecha! Por que você quer ir embora? Volte logo para terminar o jogo!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee versão 2.0</translation>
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
        <translation>O Quillbee foi escrito pelos autores do Quillbee para crianças que estão aprendendo a tabuada. Cada imagem foi desenhada, e cada som e música compostos, especialmente para este jogo.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Um agradecimento especial a todas as crianças, pais e professores que deram sugestões para melhorar o jogo! Obrigado pelo seu tempo. O Quillbee está melhor do que nunca, e esperamos que continue sendo divertido e útil.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Escolha quais prêmios deseja oferecer a cada rodada concluída. Uma rodada tem 25 cartões e algumas perguntas de revisão. Abaixo, é possível mudar a descrição dos prêmios.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>A criança ganha... (descreva o prêmio)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Oferecer este prêmio?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Sons e música </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Tocar música</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Remover...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN dos pais</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Definir PIN...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>Remover PIN</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Tempo de resposta para contas rápidas:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Ler as perguntas em voz alta</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Área dos pais</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Sobre o Quillbee</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Plano de prática:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Salvar e sair</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Você lembra</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>desta?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>GRÁTIS</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Parabéns!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Esse nome é longo demais.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Um nome só pode ter letras, algarismos, espaços, - e &apos;.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Esse nome já existe.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Esse jogador não existe mais.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>Não foi possível mover %1 para a lixeira, então nada foi removido.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Não foi possível salvar o jogador.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>O PIN precisa ter quatro algarismos.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>Não foi possível salvar o PIN.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 já está jogando.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 já está jogando no computador %2. Se esse jogo já terminou, um dos pais pode assumi-lo aqui.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>Assumir o jogo de %1 a partir de %2? Faça isso só quando ninguém mais estiver jogando como %1 lá.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Assumir</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>O arquivo de progresso de %1 estava danificado. Ele foi guardado como %2, e %1 começa do zero.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>Não é possível usar %1: é um link, um arquivo com outros nomes ou nem é um arquivo.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>O progresso deste jogo só é mantido até ele terminar.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>Não é possível usar a pasta da família %1, pois ela não é uma pasta.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>As configurações não são salvas.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>As respostas deste jogo não são registradas.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>Não foi possível salvar o progresso: talvez o disco esteja cheio. O jogo continua e salva de novo depois da próxima resposta.</translation>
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
        <translation>contas rápidas</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>contas aprendidas</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>uma sessão jogada</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Nenhuma resposta registrada ainda.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%n conta rápida em %1, %2 hoje</numerusform>
            <numerusform>%n contas rápidas em %1, %2 hoje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%n conta aprendida em %1, %2 hoje</numerusform>
            <numerusform>%n contas aprendidas em %1, %2 hoje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%n sessão jogada desde %1</numerusform>
            <numerusform>%n sessões jogadas desde %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Velocidade: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>Progresso: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Cartões concluídos</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>rodada atual (%1): %2 de %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>todas as rodadas: %1 de %2 cartão</numerusform>
            <numerusform>todas as rodadas: %1 de %2 cartões</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Respostas certas:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Contas rápidas: %1 de %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Cada conta mostra a mediana
do tempo das três últimas
respostas, certas ou erradas.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Rápida: certa em até %1 s
em duas das três últimas.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Lenta: certa em duas de três,
mas não tão depressa.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>Prêmio escolhido na rodada %1:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>Respostas dadas logo
depois de ver a conta
não contam.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Progresso ao longo do tempo: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Prática espaçada</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>contas aprendidas: %1 de %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>contas para revisar hoje: %1</translation>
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
        <translation>rápida</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>lenta</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>ainda não apresentada</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendendo</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>aprendida</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>rápida = certa em até %1 s</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>lenta = certa, mas devagar</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>uma fita de campeão</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>um docinho</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 minutos no computador</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>um sorvete</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>um biscoito</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 minutos de tempo livre</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>uma moeda brilhante</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>uma lata de refrigerante</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>um pirulito</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>um prêmio surpresa</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>um prêmio à sua escolha</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>um filme à sua escolha</translation>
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
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doze</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 vezes %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Salvar e sair</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, chance de lembrar %2%</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2, perguntada %3 vez, certa %4</numerusform>
            <numerusform>%1: %2, perguntada %3 vezes, certa %4</numerusform>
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
        <translation>Aperte 1 para %1, 2 para %2, 3 para %3, 4 para %4</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 é %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Certo!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Qualquer número vezes 0 dá 0. (6 vezes 0 = 0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Qualquer número vezes 1 dá o próprio número. (6 vezes 1 = 6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Multiplicar um número por 2 é o mesmo que somar o número com ele mesmo. (6 vezes 2 = 6 + 6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Multiplique o número por 10 (ponha um 0 no fim) e divida por 2. (5 vezes um número)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Para multiplicar por 10, é só pôr um 0 no fim do número. (6 vezes 10 = 60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>É fácil multiplicar 11 por um número de 1 a 9: é só escrever o número duas vezes. (6 vezes 11 = 66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>Um jeito fácil de multiplicar por 6 é multiplicar por 3 e depois por 2. (5 vezes 6 é 5 vezes 3 e depois o resultado vezes 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Teclas: 1 a 4 escolhem uma resposta, Enter envia a digitada, Tab e as setas passam de um botão a outro. F1 abre esta janela. Ctrl+Q ou Alt+F4 salva e sai do jogo e, na tela inicial, fecha o programa.</translation>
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
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Mostrar a visão Domínio</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Mostrar a visão Velocidade</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Relatório de progresso</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>Imprimir o relatório de progresso</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Ao longo do tempo</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Mostrar a visão Ao longo do tempo</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Todas as contas, linha por linha</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Clique no prêmio que você quer ganhar...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Escolha um prêmio com as setas e depois aperte Enter.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>Você ganhou %1!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> segundo</numerusform>
            <numerusform> segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Tempo de resposta para contas rápidas</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Prêmios</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Descrição do prêmio</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>%1 foi adicionado.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Agora o nome é %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>Mover %1 para a lixeira? O progresso de %1 pode ser recuperado da lixeira da área de trabalho.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 foi movido para a lixeira.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>Há um PIN definido.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>Nenhum PIN definido.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>Mudar PIN...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>Definir PIN...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Prática espaçada</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Plano de prática</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Sobre o plano de prática</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Até 25 contas novas por rodada, cada uma aprendida com respostas certas seguidas.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Poucas contas novas por dia, cada uma perguntada de novo pouco antes de ser esquecida.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagem de %1</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Digite o nome da criança</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Quem vai jogar?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Progresso de quem?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Tela inicial do Quillbee</translation>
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
        <translation>Definir o PIN dos pais</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Quatro algarismos. O PIN será pedido antes de abrir as configurações e antes de remover um jogador.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Novo PIN</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Repetir o novo PIN</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Novo PIN:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>Os dois PINs não são iguais.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>PIN dos pais</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Digite o PIN dos pais.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>PIN incorreto. Resta uma tentativa.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Tentativas erradas demais. Aguarde %1.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>Verificando o PIN…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>PIN incorreto. Resta %n tentativa.</numerusform>
            <numerusform>PIN incorreto. Restam %n tentativas.</numerusform>
        </translation>
    </message>
</context>
</TS>
