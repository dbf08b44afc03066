<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>Çık</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Companion</name>
    <message>
        <source>You have the magic touch!</source>
        <translation>Sihirli bir dokunuşun var!</translation>
    </message>
    <message>
        <source>The right answer again, good job!</source>
        <translation>Yine doğru cevap, aferin!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Harika!</translation>
    </message>
    <message>
        <source>You are learning quickly!</source>
        <translation>Çok hızlı öğreniyorsun!</translation>
    </message>
    <message>
        <source>No problem is too difficult for you!</source>
        <translation>Senin için zor işlem yok!</translation>
    </message>
    <message>
        <source>Math rocks 98.5% of the time!</source>
        <translation>Matematik yüzde 98,5 oranında süper!</translation>
    </message>
    <message>
        <source>You are improving!</source>
        <translation>Gittikçe daha iyi oluyorsun!</translation>
    </message>
    <message>
        <source>You should be proud of yourself!</source>
        <translation>Kendinle gurur duyabilirsin!</translation>
    </message>
    <message>
        <source>You are a Math Master!</source>
        <translation>Sen bir matematik ustasısın!</translation>
    </message>
    <message>
        <source>Do you know how great you are? Sooooo, GREAT!</source>
        <translation>Ne kadar harika olduğunu biliyor musun? Süüüüper!</translation>
    </message>
    <message>
        <source>We&apos;re learning math today!</source>
        <translation>Bugün matematik öğreniyoruz!</translation>
    </message>
    <message>
        <source>Quillbee, when you learn math.</source>
        <translation>Quillbee ile matematik öğrenmek çok güzel.</translation>
    </message>
    <message numerus="yes">
        <source>Quillbee when you learn math! You have been asked: %1 questions and got: %2 correct!</source>
        <translation>
            <numerusform>Quillbee ile matematik öğreniyorsun! Sana %1 soru soruldu, %2 tanesini doğru bildin!</numerusform>
        </translation>
    </message>
    <message>
        <source>This just doesn&apos;t add up! Why would you want to leave? Come back soon to finish the game!</source>
        <translation>Bu hiç hesapta yoktu! Neden gitmek istiyorsun? Oyunu bitirmek için yakında geri gel!</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>Quillbee Version 2.0</source>
        <translation>Quillbee Sürüm 2.0</translation>
    </message>
    <message>
        <source>© 2026 Quillbee</source>
        <translation>© 2026 Quillbee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Quillbee was written by the Quillbee authors for children learning their times tables. Every picture in it was drawn, and every sound and song composed, just for this game.</source>
        <translation>Quillbee, çarpım tablosunu öğrenen çocuklar için Quillbee yazarları tarafından yazıldı. İçindeki her resim, her ses ve her şarkı yalnızca bu oyun için hazırlandı.</translation>
    </message>
    <message>
        <source>A special thanks to all the kids, parents and teachers that have given feedback to help make this a better product! Thank you for your time. Quillbee is better than ever and we hope you continue to enjoy and benefit from the game.</source>
        <translation>Görüşleriyle oyunu daha iyi hâle getirmemize yardım eden tüm çocuklara, velilere ve öğretmenlere özel teşekkürler! Zaman ayırdığınız için teşekkür ederiz. Quillbee her zamankinden daha iyi; oyundan keyif almaya ve yararlanmaya devam etmenizi dileriz.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Select which rewards you are willing to offer for round completion. A round consists of 25 flash cards and some review questions.  You may customize the reward descriptions below.</source>
        <translation>Tamamlanan her tur için hangi ödülleri vermek istediğinizi seçin. Bir tur 25 kart ve birkaç tekrar sorusundan oluşur. Ödüllerin açıklamalarını aşağıda değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>You win... (describe the reward)</source>
        <translation>Çocuk kazanır... (ödülü yazın)</translation>
    </message>
    <message>
        <source>Offer this reward ?</source>
        <translation>Bu ödül verilsin mi?</translation>
    </message>
    <message>
        <source>Sound and Music Settings </source>
        <translation>Ses ve müzik </translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Sesleri çal</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Müziği çal</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Kaldır...</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Veli PIN&apos;i</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>PIN belirle...</translation>
    </message>
    <message>
        <source>Remove PIN</source>
        <translation>PIN&apos;i kaldır</translation>
    </message>
    <message>
        <source>Answer speed for fluent facts:</source>
        <translation>Akıcı işlemler için cevap süresi:</translation>
    </message>
    <message>
        <source>Read questions aloud</source>
        <translation>Soruları sesli oku</translation>
    </message>
    <message>
        <source>Play Game</source>
        <translation>Oyna</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Veliler için</translation>
    </message>
    <message>
        <source>Program Settings</source>
        <translation>Program ayarları</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>About Quillbee</source>
        <translation>Quillbee hakkında</translation>
    </message>
    <message>
        <source>Practice plan:</source>
        <translation>Çalışma planı:</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Save and Exit</source>
        <extracomment>On the Quit button&apos;s picture, over a floppy disk and an open door.</extracomment>
        <translation>Kaydet ve çık</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The first line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>Bunu</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>The second line of the sign over the picture when a card from an earlier round is asked.</extracomment>
        <translation>hatırladın mı?</translation>
    </message>
    <message>
        <source>ADMIT</source>
        <extracomment>The first line printed on a cinema ticket (the reward &quot;movie of your choice&quot;).</extracomment>
        <translation>GİRİŞ</translation>
    </message>
    <message>
        <source>ONE</source>
        <extracomment>The second line printed on a cinema ticket.</extracomment>
        <translation>BİLETİ</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Across the top of the page that shows the reward a child has won, in big letters.</extracomment>
        <translation>Tebrikler!</translation>
    </message>
</context>
<context>
    <name>ProfileText</name>
    <message>
        <source>Please type a name.</source>
        <translation>Lütfen bir ad yazın.</translation>
    </message>
    <message>
        <source>That name is too long.</source>
        <translation>Bu ad çok uzun.</translation>
    </message>
    <message>
        <source>A name can have letters, digits, spaces, - and &apos; only.</source>
        <translation>Bir ad yalnızca harf, rakam, boşluk, - ve &apos; içerebilir.</translation>
    </message>
    <message>
        <source>That name is already taken.</source>
        <translation>Bu ad zaten kullanılıyor.</translation>
    </message>
    <message>
        <source>That player is not there any more.</source>
        <translation>Bu oyuncu artık yok.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash, so nothing was removed.</source>
        <translation>%1 çöp kutusuna taşınamadı, bu yüzden hiçbir şey kaldırılmadı.</translation>
    </message>
    <message>
        <source>The player could not be saved.</source>
        <translation>Oyuncu kaydedilemedi.</translation>
    </message>
    <message>
        <source>The PIN must be four digits.</source>
        <translation>PIN dört rakamdan oluşmalıdır.</translation>
    </message>
    <message>
        <source>The PIN could not be saved.</source>
        <translation>PIN kaydedilemedi.</translation>
    </message>
    <message>
        <source>%1 is already playing.</source>
        <translation>%1 zaten oynuyor.</translation>
    </message>
    <message>
        <source>%1 is already playing on the computer %2. If that game has ended, a parent can take it over here.</source>
        <translation>%1 zaten %2 bilgisayarında oynuyor. O oyun bittiyse bir veli onu burada devralabilir.</translation>
    </message>
    <message>
        <source>Take %1&apos;s game over from %2? Do this only when nobody plays %1 there any more.</source>
        <translation>%1 adlı oyuncunun oyunu %2 bilgisayarından devralınsın mı? Bunu yalnızca orada artık kimse %1 olarak oynamıyorsa yapın.</translation>
    </message>
    <message>
        <source>Take Over</source>
        <translation>Devral</translation>
    </message>
    <message>
        <source>The progress file of %1 was damaged. It has been set aside as %2, and %1 starts afresh.</source>
        <translation>%1 adlı oyuncunun ilerleme dosyası bozulmuştu. %2 olarak kenara ayrıldı ve %1 baştan başlıyor.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is a link, a file with other names, or no file at all.</source>
        <translation>%1 kullanılamıyor: bir bağlantı, başka adları olan bir dosya ya da hiç dosya değil.</translation>
    </message>
    <message>
        <source>This game&apos;s progress is kept only until it ends.</source>
        <translation>Bu oyunun ilerlemesi yalnızca oyun bitene kadar saklanır.</translation>
    </message>
    <message>
        <source>The family&apos;s folder %1 cannot be used, as it is not a folder.</source>
        <translation>Ailenin %1 klasörü kullanılamıyor, çünkü bir klasör değil.</translation>
    </message>
    <message>
        <source>The settings are not saved.</source>
        <translation>Ayarlar kaydedilmiyor.</translation>
    </message>
    <message>
        <source>This game&apos;s answers are not logged.</source>
        <translation>Bu oyunun cevapları kaydedilmiyor.</translation>
    </message>
    <message>
        <source>The progress could not be saved: the disk may be full. The game goes on, and saves again after the next answer.</source>
        <translation>İlerleme kaydedilemedi: disk dolu olabilir. Oyun devam ediyor ve bir sonraki cevaptan sonra yeniden kaydedecek.</translation>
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
        <translation>akıcı işlemler</translation>
    </message>
    <message>
        <source>facts mastered</source>
        <translation>öğrenilen işlemler</translation>
    </message>
    <message>
        <source>a session played</source>
        <translation>oynanan bir oturum</translation>
    </message>
    <message>
        <source>No answers logged yet.</source>
        <translation>Henüz kaydedilmiş cevap yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n facts fluent on %1, %2 today</source>
        <translation>
            <numerusform>%1 tarihinde %n akıcı işlem, bugün %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n facts mastered on %1, %2 today</source>
        <translation>
            <numerusform>%1 tarihinde %n öğrenilen işlem, bugün %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions played since %1</source>
        <translation>
            <numerusform>%1 tarihinden beri %n oturum oynandı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Speed report: %1</source>
        <translation>Hız raporu: %1</translation>
    </message>
    <message>
        <source>Progress report: %1</source>
        <translation>İlerleme raporu: %1</translation>
    </message>
    <message>
        <source>Cards Completed</source>
        <translation>Tamamlanan kartlar</translation>
    </message>
    <message>
        <source>current round (%1): %2 of %3</source>
        <translation>bu tur (%1): %2 / %3</translation>
    </message>
    <message numerus="yes">
        <source>all rounds: %1 of %2 cards</source>
        <translation>
            <numerusform>tüm turlar: %1/%2 kart</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct Responses:</source>
        <translation>Doğru cevaplar:</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <extracomment>%1 answers right of %2 asked, %3 the percentage right.</extracomment>
        <translation>%1 / %2 (%3%)</translation>
    </message>
    <message>
        <source>Fluent facts: %1 of %2</source>
        <translation>Akıcı işlemler: %1 / %2</translation>
    </message>
    <message>
        <source>Each fact shows the median
time of its last three
answers, right or wrong.</source>
        <translation>Her işlem, doğru ya da yanlış
son üç cevabın ortanca
süresini gösterir.</translation>
    </message>
    <message>
        <source>Fluent: right within %1 s
in two of the last three.</source>
        <translation>Akıcı: son üç cevabın ikisinde
%1 sn içinde doğru.</translation>
    </message>
    <message>
        <source>Slow: right in two of three,
but not that quickly.</source>
        <translation>Yavaş: üçte ikisi doğru,
ama o kadar hızlı değil.</translation>
    </message>
    <message>
        <source>Prize Selected Round %1:</source>
        <translation>%1. turda seçilen ödül:</translation>
    </message>
    <message>
        <source>Answers given just after
the fact was shown
are not counted.</source>
        <translation>İşlem gösterildikten
hemen sonra verilen
cevaplar sayılmaz.</translation>
    </message>
    <message>
        <source>Progress over time: %1</source>
        <translation>Zaman içinde ilerleme: %1</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Aralıklı tekrar</translation>
    </message>
    <message>
        <source>facts mastered: %1 of %2</source>
        <translation>öğrenilen işlemler: %1 / %2</translation>
    </message>
    <message>
        <source>facts due today: %1</source>
        <translation>bugün tekrar edilecek işlemler: %1</translation>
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
        <translation>akıcı</translation>
    </message>
    <message>
        <source>slow</source>
        <extracomment>Under a fact&apos;s time in the report&apos;s narrow cell: right, but not quickly enough.</extracomment>
        <translation>yavaş</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>henüz değil</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>not introduced yet</source>
        <translation>henüz gelmedi</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>öğreniliyor</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>öğrenildi</translation>
    </message>
    <message>
        <source>fluent = right within %1 s</source>
        <translation>akıcı = %1 sn içinde doğru</translation>
    </message>
    <message>
        <source>slow = right but slow</source>
        <translation>yavaş = doğru ama yavaş</translation>
    </message>
</context>
<context>
    <name>Rewards</name>
    <message>
        <source>an award ribbon</source>
        <translation>bir şampiyonluk kurdelesi</translation>
    </message>
    <message>
        <source>candy treat</source>
        <translation>bir şeker</translation>
    </message>
    <message>
        <source>15 minutes of computer time</source>
        <translation>15 dakika bilgisayar</translation>
    </message>
    <message>
        <source>an ice cream</source>
        <translation>bir dondurma</translation>
    </message>
    <message>
        <source>a cookie</source>
        <translation>bir kurabiye</translation>
    </message>
    <message>
        <source>15 minutes of freetime</source>
        <translation>15 dakika serbest zaman</translation>
    </message>
    <message>
        <source>a shiny quarter</source>
        <translation>parlak bir bozuk para</translation>
    </message>
    <message>
        <source>a can of soda</source>
        <translation>bir kutu gazoz</translation>
    </message>
    <message>
        <source>a lollipop</source>
        <translation>bir lolipop</translation>
    </message>
    <message>
        <source>a mystery prize</source>
        <translation>sürpriz bir ödül</translation>
    </message>
    <message>
        <source>prize of your choice</source>
        <translation>istediğin bir ödül</translation>
    </message>
    <message>
        <source>movie of your choice</source>
        <translation>istediğin bir film</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>zero</source>
        <translation>sıfır</translation>
    </message>
    <message>
        <source>one</source>
        <translation>bir</translation>
    </message>
    <message>
        <source>two</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>three</source>
        <translation>üç</translation>
    </message>
    <message>
        <source>four</source>
        <translation>dört</translation>
    </message>
    <message>
        <source>five</source>
        <translation>beş</translation>
    </message>
    <message>
        <source>six</source>
        <translation>altı</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>yedi</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>sekiz</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dokuz</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>on</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>on bir</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>on iki</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 çarpı %2</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Kaydet ve çık</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Cevabın</translation>
    </message>
    <message>
        <source>%1, chance of recall %2%</source>
        <extracomment>%1 is a report cell&apos;s name (&quot;7 times 8: asked 3, right 2&quot;), %2 the predicted chance, in percent, that the child recalls the fact now.</extracomment>
        <translation>%1, hatırlama olasılığı yüzde %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, asked %3, right %4</source>
        <translation>
            <numerusform>%1: %2, %3 kez soruldu, %4 kez doğru</numerusform>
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
        <translation>%1 için 1&apos;e, %2 için 2&apos;ye, %3 için 3&apos;e, %4 için 4&apos;e bas</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 eşittir %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Doğru!</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Anytime you multiply a number by 0 the answer is 0. (6 times 0 = 0)</source>
        <translation>Bir sayıyı 0 ile çarparsan sonuç her zaman 0 olur. (6 çarpı 0 = 0)</translation>
    </message>
    <message>
        <source>Anytime you multiply a number by 1 the answer is that number. (6 times 1 = 6)</source>
        <translation>Bir sayıyı 1 ile çarparsan sonuç o sayının kendisi olur. (6 çarpı 1 = 6)</translation>
    </message>
    <message>
        <source>When you multiply a number by 2 its the same as that number added to itself. (6 times 2 = 6 + 6)</source>
        <translation>Bir sayıyı 2 ile çarpmak, o sayıyı kendisiyle toplamak demektir. (6 çarpı 2 = 6 + 6)</translation>
    </message>
    <message>
        <source>Multiply the number by 10 (add a 0) and divide it by 2. (5 times any number)</source>
        <translation>Sayıyı 10 ile çarp (sonuna bir 0 ekle) ve 2&apos;ye böl. (5 çarpı herhangi bir sayı)</translation>
    </message>
    <message>
        <source>To multiply 10 by another number you can just add a 0 on the end of it. (6 times 10 = 60)</source>
        <translation>Bir sayıyı 10 ile çarpmak için sonuna bir 0 eklemen yeter. (6 çarpı 10 = 60)</translation>
    </message>
    <message>
        <source>It&apos;s easy to multiply 11 to a number between 1 and 9. Just write the number twice. (6 times 11 = 66)</source>
        <translation>1 ile 9 arasındaki bir sayıyı 11 ile çarpmak kolay: sayıyı iki kez yazman yeter. (6 çarpı 11 = 66)</translation>
    </message>
    <message>
        <source>An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. (5 times 6 is 5 times 3 then the answer times 2)</source>
        <translation>6 ile çarpmanın kolay yolu: önce 3 ile, sonra 2 ile çarp. (5 çarpı 6, önce 5 çarpı 3, sonra sonuç çarpı 2)</translation>
    </message>
</context>
<context>
    <name>qb::CAboutDlg</name>
    <message>
        <source>Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, and on the start screen quits.</source>
        <translation>Tuşlar: 1-4 bir cevap seçer, Enter yazılan cevabı verir, Tab ve ok tuşları düğmeler arasında gezinir. F1 bu pencereyi açar. Ctrl+Q ya da Alt+F4 oyunu kaydedip kapatır, başlangıç ekranında ise programdan çıkar.</translation>
    </message>
</context>
<context>
    <name>qb::CProgressDlg</name>
    <message>
        <source>Print...</source>
        <translation>Yazdır...</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Öğrenme</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Show the Mastery view</source>
        <translation>Öğrenme görünümünü göster</translation>
    </message>
    <message>
        <source>Show the Speed view</source>
        <translation>Hız görünümünü göster</translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>İlerleme raporu</translation>
    </message>
    <message>
        <source>Print the progress report</source>
        <translation>İlerleme raporunu yazdır</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Zaman içinde</translation>
    </message>
    <message>
        <source>Show the Over time view</source>
        <translation>Zaman içinde görünümünü göster</translation>
    </message>
    <message>
        <source>Every fact, row by row</source>
        <translation>Bütün işlemler, satır satır</translation>
    </message>
</context>
<context>
    <name>qb::CRewardChoiceDlg</name>
    <message>
        <source>Click the mouse on the reward you want to earn...</source>
        <translation>Kazanmak istediğin ödüle tıkla...</translation>
    </message>
    <message>
        <source>Choose a reward with the arrow keys, then press Enter.</source>
        <translation>Ok tuşlarıyla bir ödül seç, sonra Enter&apos;a bas.</translation>
    </message>
</context>
<context>
    <name>qb::CRewardWonDlg</name>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>you win %1 !</source>
        <extracomment>The reward won page: %1 is the reward&apos;s description, as the parent wrote it in the program settings (&quot;a cookie&quot;).</extracomment>
        <translation>%1 kazandın!</translation>
    </message>
</context>
<context>
    <name>qb::CSettingsDlg</name>
    <message>
        <source>Program Settings</source>
        <translation>Program ayarları</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>Player&apos;s name</source>
        <translation>Oyuncunun adı</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer speed for fluent facts</source>
        <translation>Akıcı işlemler için cevap süresi</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Ödüller</translation>
    </message>
    <message>
        <source>Reward description</source>
        <translation>Ödülün açıklaması</translation>
    </message>
    <message>
        <source>%1 was added.</source>
        <translation>%1 eklendi.</translation>
    </message>
    <message>
        <source>The name is now %1.</source>
        <translation>Yeni ad: %1.</translation>
    </message>
    <message>
        <source>Move %1 to the trash? %1&apos;s progress can be brought back from the desktop&apos;s trash.</source>
        <translation>%1 çöp kutusuna taşınsın mı? %1 adlı oyuncunun ilerlemesi masaüstünün çöp kutusundan geri getirilebilir.</translation>
    </message>
    <message>
        <source>Move to the trash</source>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Kalsın</translation>
    </message>
    <message>
        <source>%1 was moved to the trash.</source>
        <translation>%1 çöp kutusuna taşındı.</translation>
    </message>
    <message>
        <source>A PIN is set.</source>
        <translation>Bir PIN belirlendi.</translation>
    </message>
    <message>
        <source>No PIN is set.</source>
        <translation>PIN belirlenmedi.</translation>
    </message>
    <message>
        <source>Change PIN...</source>
        <translation>PIN&apos;i değiştir...</translation>
    </message>
    <message>
        <source>Set PIN...</source>
        <translation>PIN belirle...</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Turlar</translation>
    </message>
    <message>
        <source>Spaced practice</source>
        <translation>Aralıklı tekrar</translation>
    </message>
    <message>
        <source>Practice plan</source>
        <translation>Çalışma planı</translation>
    </message>
    <message>
        <source>About the practice plan</source>
        <translation>Çalışma planı hakkında</translation>
    </message>
    <message>
        <source>Up to 25 new facts a round, each learnt by right answers in a row.</source>
        <translation>Her turda en çok 25 yeni işlem; her biri art arda doğru cevaplarla öğrenilir.</translation>
    </message>
    <message>
        <source>A few new facts a day, each one asked again just before it is forgotten.</source>
        <translation>Günde birkaç yeni işlem; her biri unutulmadan hemen önce yeniden sorulur.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 resmi</translation>
    </message>
    <message>
        <source>Type your child&apos;s name</source>
        <translation>Çocuğunuzun adını yazın</translation>
    </message>
</context>
<context>
    <name>qb::CStartScreenDlg</name>
    <message>
        <source>Who is playing?</source>
        <translation>Kim oynuyor?</translation>
    </message>
    <message>
        <source>Whose progress?</source>
        <translation>Kimin ilerlemesi?</translation>
    </message>
    <message>
        <source>Quillbee start screen</source>
        <translation>Quillbee başlangıç ekranı</translation>
    </message>
</context>
<context>
    <name>qb::CTipDlg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>qb::MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>qb::NewPinDialog</name>
    <message>
        <source>Set the parent&apos;s PIN</source>
        <translation>Veli PIN&apos;ini belirleyin</translation>
    </message>
    <message>
        <source>Four digits. The PIN is then asked for before the program settings open and before a player is removed.</source>
        <translation>Dört rakam. PIN, program ayarları açılmadan ve bir oyuncu kaldırılmadan önce sorulur.</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>Yeni PIN</translation>
    </message>
    <message>
        <source>New PIN again</source>
        <translation>Yeni PIN tekrar</translation>
    </message>
    <message>
        <source>New PIN:</source>
        <translation>Yeni PIN:</translation>
    </message>
    <message>
        <source>Again:</source>
        <translation>Tekrar:</translation>
    </message>
    <message>
        <source>The two PINs are not the same.</source>
        <translation>İki PIN aynı değil.</translation>
    </message>
</context>
<context>
    <name>qb::PinPrompt</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Parent&apos;s PIN</source>
        <translation>Veli PIN&apos;i</translation>
    </message>
    <message>
        <source>Please type the parent&apos;s PIN.</source>
        <translation>Lütfen veli PIN&apos;ini yazın.</translation>
    </message>
    <message>
        <source>That PIN is not right. One more try.</source>
        <translation>Bu PIN doğru değil. Bir deneme hakkı kaldı.</translation>
    </message>
    <message>
        <source>Too many wrong tries. Please wait %1.</source>
        <translation>Çok fazla yanlış deneme. Lütfen %1 bekleyin.</translation>
    </message>
    <message>
        <source>Checking the PIN…</source>
        <translation>PIN denetleniyor…</translation>
    </message>
    <message numerus="yes">
        <source>That PIN is not right. %n more tries.</source>
        <translation>
            <numerusform>Bu PIN doğru değil. %n deneme hakkı kaldı.</numerusform>
        </translation>
    </message>
</context>
</TS>
