# WeekStart zorbo_w01
# WeekStart mib_w01
# WeekStart tavo_w01
# WeekStart council_w01
# DivertW01_LostWallet rell_w01_wallet wemble_w01_wallet
# Vote3010153 ama_w01_vote
# Post3010400 beno_w01_found
# Post3014100 wemble_w01_post
# Post3014200 ama_w01_post
# Like3010300 wemble_w01_like

// Week 1, 8-14 August 2021: Red Thread. Father's Day, the Ghost Gate opens, two commissions,
// Qixi at the Matchmaker temple and a wallet returned with an inventory.
INCLUDE globals.ink

VAR Week = 1
VAR Threads = 0
VAR DivertW01_LostWallet = false
// The wallet is back: Rell's side flow waits for it.
VAR WalletBack = false
// What Pim gave Dad for Father's Day: 1 the cushion, 2 the wash, 3 the card.
VAR DadGift = 0

-> family_w01

=== function apply_week_start()
~ return

// ---- Family: Father's Day and Ama's Ghost Month rules (the default flow)
=== family_w01 ===
~ apply_week_start()
Happy Farther's Day to the best taxi driver in Tainan 🙏🌹 #Text #40101001 #50101001 #2001008 #None #None #None #2002001
Received. #Text #40101002 #50101002 #2001009 #None #None #None #2002001
Pim what did you get your father #Text #40101003 #50101003 #2001008 #None #None #None #2002001
* A cushion for the taxi seat #Text #40101101 #50101101 #2001001 #None #None #None #2002001
    ~ DadGift = 1
    Soft. OK. #Text #40101004 #50101004 #2001009 #None #None #None #2002001
* Wash his taxi #OptionHidden #40101102 #50101102 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    ~ DadGift = 2
    Someone washed the taxi. Received. #Text #40101005 #50101005 #2001009 #None #None #None #2002001
    thumbs up #Sticker #40101006 #0 #2001009 #Sticker_ThumbsUp #None #None #2002001
* A card #Text #40101103 #50101103 #2001001 #None #None #None #2002001
    ~ DadGift = 3
    Received. It goes in the sun visor. #Text #40101007 #50101007 #2001009 #None #None #None #2002001
- The Ghost Gate opens today. Listen to Ama. #Text #40101008 #50101008 #2001010 #None #None #None #2002001
No whistling at night. No swimming. Don't turn around when someone calls your name. #Text #40101009 #50101009 #2001010 #None #None #None #2002001
And no going out late. Especially you, vending-machine child. #Text #40101010 #50101010 #2001010 #None #None #None #2002001
bruh she means your 2am drink runs #Text #40101011 #50101011 #2001011 #None #None #None #2002001
* it's one drink, Ama #Text #40101104 #50101104 #2001001 #None #None #None #2002001
    One drink every night is thirty drinks a month. #Text #40101012 #50101012 #2001010 #None #None #None #2002001
* the machine gets lonely too #Text #40101105 #50101105 #2001001 #None #None #None #2002001
    😂 #Text #40101013 #50101013 #2001011 #None #None #None #2002001
- 🙏 #Text #40101014 #50101014 #2001008 #None #None #None #2002001
Dinner at six, Dad's choice, the goose place on Ximen Road. Masks on until the food comes and everybody sign the real name resister at the door 🙏🌹 #Text #40101015 #50101015 #2001008 #None #None #None #2002001
Downstairs. Red line. Two minutes. #Text #40101016 #50101016 #2001009 #None #None #None #2002001
bruh he's gonna get a ticket on father's day #Text #40101017 #50101017 #2001011 #None #None #None #2002001
It's Father's Day. The police are fathers too. #Text #40101018 #50101018 #2001010 #None #None #None #2002001
* i'll sit in front and look guilty so they let him go #Text #40101106 #50101106 #2001001 #None #None #None #2002001
    Front seat is Ama's. #Text #40101019 #50101019 #2001009 #None #None #None #2002001
    Young ones sit in the back. Old bones sit in front. #Text #40101020 #50101020 #2001010 #None #None #None #2002001
* coming. i'm saving Dad the goose leg #Text #40101107 #50101107 #2001001 #None #None #None #2002001
    Goose leg. Received. #Text #40101021 #50101021 #2001009 #None #None #None #2002001
    bruh the goose has two legs. i am also a child of this family #Text #40101022 #50101022 #2001011 #None #None #None #2002001
* Stay in bed five more minutes #OptionHidden #40101108 #50101108 #2001001 #None #None #None #2002001
    Pim the goose is getting cold and your father is getting a ticket and your mother is getting angry, period 🙏🌹 #Text #40101023 #50101023 #2001008 #None #None #None #2002001
- { DadGift:
- 1:
    First passenger on the new cushion said: very soft, where from. I said: not for sale. #Text #40101024 #50101024 #2001009 #None #None #None #2002001
- 2:
    The goose place owner asked if the taxi is new. I said: my child washed it. #Text #40101025 #50101025 #2001009 #None #None #None #2002001
- 3:
    Read the card again at a red light. It's still good. Received. #Text #40101026 #50101026 #2001009 #None #None #None #2002001
}
Eat up, eat up. Then home before dark. The gate is open. #Text #40101027 #50101027 #2001010 #None #None #None #2002001
ama it's 8pm. it's been dark for an hour #Text #40101028 #50101028 #2001011 #None #None #None #2002001
Then walk fast. #Text #40101029 #50101029 #2001010 #None #None #None #2002001
~ thread_done(5)
-> END

// ---- Zorbo counts the drinks
=== zorbo_w01 ===
bro #Text #40102001 #50102001 #2001007 #None #None #None #2001007
that's your fourth blue drink today #Text #40102002 #50102002 #2001007 #None #None #None #2001007
are you a camel #Text #40102003 #50102003 #2001007 #None #None #None #2001007
capybara waves #Sticker #40102004 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
* camels are very hydrated, thank you #Text #40102101 #50102101 #2001001 #None #None #None #2001007
    lol ok camel #Text #40102005 #50102005 #2001007 #None #None #None #2001007
* it's hot. everyone's thirsty #Text #40102102 #50102102 #2001001 #None #None #None #2001007
    it's 31 degrees not the desert #Text #40102006 #50102006 #2001007 #None #None #None #2001007
- claw shop later? the capybara machine got new stock #Text #40102007 #50102007 #2001007 #None #None #None #2001007
* only if you win me one #Text #40102103 #50102103 #2001001 #None #None #None #2001007
    capybara with an orange #Sticker #40102008 #0 #2001007 #Sticker_CapybaraOrange #None #None #2001007
* can't, poster deadline #Text #40102104 #50102104 #2001001 #None #None #None #2001007
    capybara cries #Sticker #40102009 #0 #2001007 #Sticker_CapybaraCry #None #None #2001007
- also unrelated #Text #40102010 #50102010 #2001007 #None #None #None #2001007
my mom printed the civil service exam calendar and stuck it on the fridge #Text #40102011 #50102011 #2001007 #None #None #None #2001007
with a magnet shaped like a civil servant. i didn't know they made those #Text #40102012 #50102012 #2001007 #None #None #None #2001007
* a civil servant magnet. your fridge has a pension now #Text #40102105 #50102105 #2001001 #None #None #None #2001007
    asdfghjkl it has better job security than me #Text #40102013 #50102013 #2001007 #None #None #None #2001007
* do you even want to take it? #Text #40102106 #50102106 #2001001 #None #None #None #2001007
    want is a strong word bro #Text #40102014 #50102014 #2001007 #None #None #None #2001007
    my parents want the exam. i want a capybara corner. only one of those has a pension #Text #40102015 #50102015 #2001007 #None #None #None #2001007
* Send her a thumbs up #OptionHidden #40102107 #50102107 #2001001 #None #None #None #2001007
    thumbs up #Sticker #40102016 #0 #2001001 #Sticker_ThumbsUp #None #None #2001007
    wow. supportive. like a fridge magnet #Text #40102017 #50102017 #2001007 #None #None #None #2001007
- exam's october 9. third try. 62 days, i counted them on the magnet #Text #40102018 #50102018 #2001007 #None #None #None #2001007
loser of the claw shop buys bubble tea. you're the loser. i've seen your hands #Text #40102019 #50102019 #2001007 #None #None #None #2001007
~ thread_done(5)
-> END

// ---- Tavo commissions a poster
=== tavo_w01 ===
hey designer~ #Text #40103001 #50103001 #2001002 #None #None #None #2001002
harbour static needs a poster for the pier 9 show #Text #40103002 #50103002 #2001002 #None #None #None #2001002
paying in exposure and one bubble tea 🎧 #Text #40103003 #50103003 #2001002 #None #None #None #2001002
neon or hand-drawn #Text #40103004 #50103004 #2001002 #None #None #None #2001002
* neon. make the harbour glow #Text #40103101 #50103101 #2001001 #None #None #None #2001002
    ~ PosterStyle = 1
    yes  like the vending machine at 2am #Text #40103005 #50103005 #2001002 #None #None #None #2001002
* hand-drawn. your fans like wobbly lines #Text #40103102 #50103102 #2001001 #None #None #None #2001002
    ~ PosterStyle = 2
    wobbly like my timing  perfect #Text #40103006 #50103006 #2001002 #None #None #None #2001002
- 🌙 #Text #40103007 #50103007 #2001002 #None #None #None #2001002
sketch by friday? no rush~ #Text #40103008 #50103008 #2001002 #None #None #None #2001002
(rush) #Text #40103009 #50103009 #2001002 #None #None #None #2001002
also~ #Text #40103010 #50103010 #2001002 #None #None #None #2001002
we named the ep #Text #40103011 #50103011 #2001002 #None #None #None #2001002
"almost on time" #Text #40103012 #50103012 #2001002 #None #None #None #2001002
the drummer hates it #Text #40103013 #50103013 #2001002 #None #None #None #2001002
* it's honest. i respect it #Text #40103103 #50103103 #2001001 #None #None #None #2001002
    honest is the brand 🎧 #Text #40103014 #50103014 #2001002 #None #None #None #2001002
    the brand is also late #Text #40103015 #50103015 #2001002 #None #None #None #2001002
* call it "pier 9" so people know where to go #Text #40103104 #50103104 #2001001 #None #None #None #2001002
    practical~ #Text #40103016 #50103016 #2001002 #None #None #None #2001002
    the drummer would marry you but he's already married to his cymbals #Text #40103017 #50103017 #2001002 #None #None #None #2001002
- ok copy shop closes at 9 #Text #40103018 #50103018 #2001002 #None #None #None #2001002
it's 8:58 #Text #40103019 #50103019 #2001002 #None #None #None #2001002
i'm still at the beach #Text #40103020 #50103020 #2001002 #None #None #None #2001002
~ thread_done(5)
-> END

// ---- Mib commissions a menu
=== mib_w01 ===
Pim!! menu emergency!! #Text #40104001 #50104001 #2001006 #None #None #None #2001006
my menu is sooo old it still has 2019 prices 🥺 #Text #40104002 #50104002 #2001006 #None #None #None #2001006
latte photo #Image #40104003 #0 #2001006 #Cafe #None #None #2001006
which photo for the cover?? the latte or the douhua set? #Text #40104004 #50104004 #2001006 #None #None #None #2001006
* Cafe #Image #40104101 #0 #2001001 #Cafe #None #None #2001006
    the latte!! the one that didn't wobble!! #Text #40104005 #50104005 #2001006 #None #None #None #2001006
* DouhuaSet #Image #40104102 #0 #2001001 #DouhuaSet #None #None #2001006
    the douhua!! your Ama will be sooo proud #Text #40104006 #50104006 #2001006 #None #None #None #2001006
- ✨ #Text #40104007 #50104007 #2001006 #None #None #None #2001006
come by tomorrow, the corner table is yours~ #Text #40104008 #50104008 #2001006 #None #None #None #2001006
oh and Pim... #Text #40104009 #50104009 #2001006 #None #None #None #2001006
can the new prices be... not scary?? #Text #40104010 #50104010 #2001006 #None #None #None #2001006
a latte is 90 now but i want the menu to say "it's fine, really" 🥺 #Text #40104011 #50104011 #2001006 #None #None #None #2001006
* 90, in a font that says "the rent is due" #Text #40104103 #50104103 #2001001 #None #None #None #2001006
    Pim!! too real!! #Text #40104012 #50104012 #2001006 #None #None #None #2001006
    ...but yes. a little bit due #Text #40104013 #50104013 #2001006 #None #None #None #2001006
* make it 95. your latte is worth it #Text #40104104 #50104104 #2001001 #None #None #None #2001006
    95?? my regulars will faint~ #Text #40104014 #50104014 #2001006 #None #None #None #2001006
    ...would they though? ok i'll think about it 🥺 #Text #40104015 #50104015 #2001006 #None #None #None #2001006
* tiny numbers, huge cups. nobody will notice #Text #40104105 #50104105 #2001001 #None #None #None #2001006
    sneaky!! i love it!! #Text #40104016 #50104016 #2001006 #None #None #None #2001006
- the landlord sent a friendly reminder today. it had a cat sticker on it #Text #40104017 #50104017 #2001006 #None #None #None #2001006
the cat did not look friendly #Text #40104018 #50104018 #2001006 #None #None #None #2001006
~ thread_done(5)
-> END

// ---- Snack Council: Qixi, and the wallet that vanishes; Dask writes
=== council_w01 ===
OK LISTEN #Text #40105001 #50105001 #2001003 #None #None #None #2002002
QIXI DINNER AT THE HALL. SHRIMP FOR EVERY SINGLE PERSON 🦐 #Text #40105002 #50105002 #2001003 #None #None #None #2002002
shrimp platter #Image #40105003 #0 #2001003 #Food #None #None #2002002
Some of us work nights. My shift starts at ten, so the temple yes, the shrimp no. #Text #40105004 #50105004 #2001004 #None #None #None #2002002
Pim, you look thinner. #Text #40105005 #50105005 #2001004 #None #None #None #2002002
pim is having a glow-up. let them #Text #40105006 #50105006 #2001007 #None #None #None #2002002
* two bento boxes a day and still losing weight. science #Text #40105101 #50105101 #2001001 #None #None #None #2002002
    That isn't how science works. #Text #40105007 #50105007 #2001004 #None #None #None #2002002
* it's the stairs at Tidecup #Text #40105102 #50105102 #2001001 #None #None #None #2002002
    Tidecup has four stairs. #Text #40105008 #50105008 #2001004 #None #None #None #2002002
- matchmaker temple first. Wemble is coming too #Text #40105009 #50105009 #2001007 #None #None #2001003 #2002002
I WILL ASK FOR LOVE AND A BIGGER FRYER #Text #40105010 #50105010 #2001003 #None #None #None #2002002
THE MATCHMAKER FOUND MY UNCEL HIS FISH SUPPLER. 20 YEARS. TRUE LOVE #Text #40105014 #50105014 #2001003 #None #None #None #2002002
i asked for a capybara. he does capybaras right #Text #40105015 #50105015 #2001007 #None #None #None #2002002
I asked for nothing. I have forty minutes before my shift and I'm praying efficiently. #Text #40105016 #50105016 #2001004 #None #None #None #2002002
pim where did you go. we're at the incense #Text #40105011 #50105011 #2001007 #None #None #None #2002002
* guys. my wallet left me. #Text #40105103 #50105103 #2001001 #None #None #None #2002002
    ~ DivertW01_LostWallet = true
    the matchmaker took your wallet instead of giving you a date #Text #40105012 #50105012 #2001007 #None #None #None #2002002
* nothing, just praying really hard #Text #40105104 #50105104 #2001001 #None #None #None #2002002
    pray faster, the shrimp is getting cold #Text #40105013 #50105013 #2001007 #None #None #None #2002002
    wait. where's your wallet #Text #40105017 #50105017 #2001007 #None #None #None #2002002
- -> dask_w01

// A stranger found the wallet (the council's flow goes on in Dask's room).
=== dask_w01 ===
Dear Pim, #Text #40106001 #50106001 #2001005 #None #None #None #2001005
I found your wallet at the Matchmaker temple at 19:42, beside the red thread stand. #Text #40106002 #50106002 #2001005 #None #None #None #2001005
Inventory: 1. Student ID (expired). 2. NT$212. 3. A douhua coupon, one stamp short of free. 4. Four convenience-store receipts, one blue sports drink each, all from today. #Text #40106003 #50106003 #2001005 #None #None #None #2001005
I can return it tomorrow at 12:30, or post it. Please confirm. #Text #40106004 #50106004 #2001005 #None #None #None #2001005
* 12:30 works. coffee's on me #Text #40106101 #50106101 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Noted. I will be there at 12:28. #Text #40106005 #50106005 #2001005 #None #None #None #2001005
* could you mail it? #Text #40106102 #50106102 #2001001 #None #None #None #2001005
    Noted. It will go by registered mail today. #Text #40106006 #50106006 #2001005 #None #None #None #2001005
- ~ Achievement_LostAndFound = true
~ WalletBack = true
The coupon is intact. #Text #40106007 #50106007 #2001005 #None #None #None #2001005
* it's for my own family's stall. Ama makes me collect stamps like a stranger #Text #40106103 #50106103 #2001001 #None #None #None #2001005
    A fair system. #Text #40106008 #50106008 #2001005 #None #None #None #2001005
    I have added Ama's Douhua to my list of businesses with integrity. It is a short list. #Text #40106009 #50106009 #2001005 #None #None #None #2001005
* you counted the coins, didn't you #Text #40106104 #50106104 #2001001 #None #None #None #2001005
    Two hundreds, one ten, two ones. It seemed rude not to. #Text #40106010 #50106010 #2001005 #None #None #None #2001005
* thank you, Dask. really #Text #40106105 #50106105 #2001001 #None #None #None #2001005
    You are welcome. Nobody has thanked me for an inventory before. #Text #40106011 #50106011 #2001005 #None #None #None #2001005
    My father says an inventory is not a personality. #Text #40106012 #50106012 #2001005 #None #None #None #2001005
- One more item, not for the list: your student ID photo looks very determined. #Text #40106013 #50106013 #2001005 #None #None #None #2001005
~ thread_done(5)
-> END

// ---- Side flows of DivertW01_LostWallet
=== rell_w01_wallet ===
Zorbo told me. Freeze your cards first. #Text #40191001 #50191001 #2001004 #None #None #None #2001004
Then eat something. You looked pale at the temple. #Text #40191002 #50191002 #2001004 #None #None #None #2001004
wallet back #Empty #40191003 #0 #2001004 #None #WalletBack #None #2001004
I heard a stranger returned it with a spreadsheet. Tainan is small. #Text #40191004 #50191004 #2001004 #None #None #None #2001004
🐇 #Text #40191005 #50191005 #2001004 #None #None #None #2001004
Also. Someone bought the blue drink from my machine at 2:04 again last night. #Text #40191006 #50191006 #2001004 #None #None #None #2001004
I stock that machine. It tells me things. #Text #40191007 #50191007 #2001004 #None #None #None #2001004
Next time come inside. The counter has a spare chair. #Text #40191009 #50191009 #2001004 #None #None #None #2001004
-> END

=== wemble_w01_wallet ===
WALLET GONE??? OK HERE IS THE PLAN #Text #40192001 #50192001 #2001003 #None #None #None #2001003
YOU EAT FREE AT THE HALL UNTIL IT COMES BACK #Text #40192002 #50192002 #2001003 #None #None #None #2001003
💯 #Text #40192003 #50192003 #2001003 #None #None #None #2001003
ALSO THE FRYER WISH WORKED. UNCLE SAID "MAYBE" #Text #40192004 #50192004 #2001003 #None #None #None #2001003
MAYBE IS 50% YES. THE MATCHMAKER IS A GENIUS 🔥 #Text #40192005 #50192005 #2001003 #None #None #None #2001003
-> END

// ---- Side flows of the newsfeed: a vote, three posts and a like. They go to rooms with no thread
// this week, so no answer waiting in a room is replaced.
=== ama_w01_vote ===
I saw that. #Text #40193001 #50193001 #2001010 #None #None #None #2001010
-> END

=== beno_w01_found ===
bruh #Text #40194001 #50194001 #2001011 #None #None #None #2001011
a stranger posted your whole wallet online #Text #40194002 #50194002 #2001011 #None #None #None #2001011
-> END

=== wemble_w01_post ===
THE MATCHMAKER TOOK A WALLET INSTEAD OF GIVING A DATE. CLASSIC 💯 #Text #40195001 #50195001 #2001003 #None #None #None #2001003
-> END

=== ama_w01_post ===
Blue drink at night again? Ghost Month, child. Drink warm water. #Text #40196001 #50196001 #2001010 #None #None #None #2001010
-> END

=== wemble_w01_like ===
TAVO SAYS YOU LIKED THE BAND POST. HE WON'T SHUT UP 🔥 #Text #40197001 #50197001 #2001003 #None #None #None #2001003
-> END
