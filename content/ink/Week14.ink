# WeekStart zorbo_w14
# WeekStart tavo_w14
# WeekStart wemble_w14
# WeekStart rell_w14
# WeekStart dask_w14
# DivertW14_MenuIdea family_w14_mom mib_w14_menu
# Vote3140153 beno_w14_vote

// Week 14, 7-13 November 2021: 11/11. Singles' Day on Thursday. Zorbo puts the dating app back
// ("confident version", AppWeek 14), Mib's No-Surprise Menu gets its Saturday and Mib says what
// the autumn has cost, Pim draws a count-with-me sign for the family stall, Beno's college essay
// turns out to be about Pim's year, and Tavo makes an 11:11 wish and asks what to do at Pier 9.
// The default flow is Mib's room, then the family's: the sign's side flows (Mom's own chat, Mib's)
// only start once Mib's part is over, so no side flow lands in a room that waits for an answer.
INCLUDE globals.ink

VAR Week = 14
VAR Threads = 0
VAR DivertW14_MenuIdea = false
VAR TodoWeek14_F1 = false
VAR TodoWeek14_F2 = false
VAR TodoWeek14_F3 = false
VAR TodoWeek14_Tavo = false
VAR TodoWeek14_Wemble = false
VAR TodoWeek14_Rell = false
VAR TodoWeek14_Dask = false
VAR TodoWeek14_Mib = false
VAR TodoWeek14_Zorbo = false

-> mib_w14

// Each friend the player made time for last week is a little closer; juice in every bag counts
// as looking after yourself.
=== function apply_week_start()
{ TodoWeek14_F2:
    ~ SelfCare += 1
}
{ TodoWeek14_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek14_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek14_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek14_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek14_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek14_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Mib: the menu's Saturday (made together in October, or started alone), then the fear
=== mib_w14 ===
~ apply_week_start()
{ TodoWeek14_Mib:
    the kiln opening!! you held the door and i held my breath~ #Text #41401001 #51401001 #2001006 #None #None #None #2001006
    eleven cups went in, nine came out whole. one of them is sea-green. i'm not saying which one yet #Text #41401002 #51401002 #2001006 #None #None #None #2001006
}
{ MibMenu:
    -> mib_w14_launch
- else:
    -> mib_w14_alone
}

= mib_w14_launch
PIM!! it's happening!! #Text #41401003 #51401003 #2001006 #None #None #None #2001006
the printer did the carb column in the wrong font and i love it anyway #Text #41401004 #51401004 #2001006 #None #None #None #2001006
the menu board #Image #41401005 #0 #2001006 #NoSurpriseMenu #None #None #2001006
* saturday. first customer. i'll order the math #Text #41401101 #51401101 #2001001 #None #None #None #2001006
    one latte with a side of arithmetic!! 12 g, on the house~ #Text #41401006 #51401006 #2001006 #None #None #None #2001006
* i'm really proud of us #Text #41401102 #51401102 #2001001 #None #None #None #2001006
    us 🥺 #Text #41401007 #51401007 #2001006 #None #None #None #2001006
    i'm going to frame that word and hang it next to the grinder #Text #41401008 #51401008 #2001006 #None #None #None #2001006
* does the font at least have the right numbers #Text #41401103 #51401103 #2001001 #None #None #None #2001006
    the numbers are perfect!! the 7s just look a bit surprised. ironic~ #Text #41401009 #51401009 #2001006 #None #None #None #2001006
- ok posting it before i lose my nerve!! #Text #41401010 #51401010 #2001006 #None #None #None #2001006
-> mib_w14_fear

= mib_w14_alone
pim~ can i ask you something dumb? #Text #41401011 #51401011 #2001006 #None #None #None #2001006
i started the menu thing. the carbs next to every drink. on my own!! it's ok, you were busy!! #Text #41401012 #51401012 #2001006 #None #None #None #2001006
but i keep guessing the numbers, and guessing is the opposite of no surprises 🥺 #Text #41401013 #51401013 #2001006 #None #None #None #2001006
* send me the numbers. i'll check them tonight #Text #41401104 #51401104 #2001001 #None #None #None #2001006
    really?? sending!! all 23 drinks!! sorry about drink 19, it has three syrups #Text #41401014 #51401014 #2001006 #None #None #None #2001006
* guess confidently. that's how i do my whole life #Text #41401105 #51401105 #2001001 #None #None #None #2001006
    that's sooo helpful and not helpful at all~ #Text #41401015 #51401015 #2001006 #None #None #None #2001006
* still swamped this week, sorry #Text #41401106 #51401106 #2001001 #None #None #None #2001006
    no no it's fine!! i'll ask the bean guy. he knows sugar. probably? #Text #41401016 #51401016 #2001006 #None #None #None #2001006
- -> mib_w14_fear

= mib_w14_fear
can i tell you the real thing? #Text #41401017 #51401017 #2001006 #None #None #None #2001006
november is thin. 14 cups on tuesday. i counted them twice to get more #Text #41401018 #51401018 #2001006 #None #None #None #2001006
if the menu doesn't work, i think tidecup closes in january #Text #41401019 #51401019 #2001006 #None #None #None #2001006
i haven't told anyone. i smile at the counter all day and then i go home and eat the broken cookies #Text #41401020 #51401020 #2001006 #None #None #None #2001006
* then we make it work. i'll bring the whole lane #Text #41401107 #51401107 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    the whole lane?? your mom too?? #Text #41401021 #51401021 #2001006 #None #None #None #2001006
    she forwards everything. you'll have forty customers and a rumour about bitter melon #Text #41401022 #51401022 #2001001 #None #None #None #2001006
* broken cookies have zero calories. it's science #Text #41401108 #51401108 #2001001 #None #None #None #2001006
    rell told me that isn't how science works #Text #41401023 #51401023 #2001006 #None #None #None #2001006
    but you made me laugh on a tuesday, that counts for something~ #Text #41401024 #51401024 #2001006 #None #None #None #2001006
* thank you for telling me. that's heavy #Text #41401109 #51401109 #2001001 #None #None #None #2001006
    it is. it's a bit lighter now it's in your phone too #Text #41401025 #51401025 #2001006 #None #None #None #2001006
- ok!! back to smiling. a man just asked if oat milk is a carb. it is. a little~ #Text #41401026 #51401026 #2001006 #None #None #None #2001006
-> family_w14

// ---- Family: how little is "an Ama little", the count-with-me sign, and Beno's essay
=== family_w14 ===
{ TodoWeek14_F1:
    Pim drew the menu on the back of the order pad, Ama keeps it in her apron pocket and looks at it when she thinks nobody sees 🙏🌹 #Text #41402001 #51402001 #2001008 #None #None #None #2002001
}
{ TodoWeek14_F2:
    Juice count: taxi 2, Mom's handbag 2, Ama's basket 1, Beno's schoolbag 3. Received. #Text #41402002 #51402002 #2001009 #None #None #None #2002001
    why do i have three #Text #41402003 #51402003 #2001011 #None #None #None #2002001
}
{ TodoWeek14_F3:
    Photo day. Ama wore the jade. Pim said Ama looks like a film star. Ama already knew. #Text #41402004 #51402004 #2001010 #None #None #None #2002001
}
Good morning, stay blessed. Cold wind from the north. Jia-pa-bue? Eaten yet? #Text #41402005 #51402005 #2001010 #None #None #None #2002001
Pim a customer today ask how much sugar in the douhua, for her husband with the sugar problem. Mom said a little. She said how little. Mom said an Ama little 🙏 #Text #41402006 #51402006 #2001008 #None #None #None #2002001
Nobody knows the number period Ama makes the syrup 52 years with her hand not a spoon #Text #41402007 #51402007 #2001008 #None #None #None #2002001
My hand is correct. #Text #41402008 #51402008 #2001010 #None #None #None #2002001
* give me tonight. i'll make the stall a sign. carbs next to every topping #Text #41402101 #51402101 #2001001 #None #None #None #2002001
    ~ StallMenu = true
    -> family_w14_sign
* the sign just says: it's douhua. it's fine. eat it #Text #41402102 #51402102 #2001001 #None #None #None #2002001
    Ama agrees with this sign. #Text #41402009 #51402009 #2001010 #None #None #None #2002001
    -> family_w14_later
* later. i'm still getting my own numbers right #Text #41402103 #51402103 #2001001 #None #None #None #2002001
    -> family_w14_later

= family_w14_sign
the count-with-me sign, rough version #Image #41402010 #0 #2001001 #StallSign #None #None #2002001
rough version. it says count with me because nobody should have to guess alone #Text #41402011 #51402011 #2001001 #None #None #None #2002001
Peanuts six? Ama's peanuts are generous. Write eight. #Text #41402012 #51402012 #2001010 #None #None #None #2002001
Parked on the red line for four minutes to look at it. Received. #Text #41402013 #51402013 #2001009 #None #None #None #2002001
* eight. ama's peanuts, ama's rules #Text #41402104 #51402104 #2001001 #None #None #None #2002001
    Good grandchild. Ama will write the eight herself. In red. #Text #41402014 #51402014 #2001010 #None #None #None #2002001
* ama. the peanuts are six. i weighed them #Text #41402105 #51402105 #2001001 #None #None #None #2002001
    Ama's scale is older than your scale. Ama's scale says eight. #Text #41402015 #51402015 #2001010 #None #None #None #2002001
    bruh ama doesn't have a scale #Text #41402016 #51402016 #2001011 #None #None #None #2002001
- Mom is sending it to somebody who knows, wait 🙏🌹 #Text #41402017 #51402017 #2001008 #None #None #None #2002001
~ DivertW14_MenuIdea = true
-> family_w14_essay

= family_w14_later
OK later. Mom will keep saying an Ama little 🙏 #Text #41402018 #51402018 #2001008 #None #None #None #2002001
An Ama little is a good number. Fifty-two years, nobody complained. #Text #41402019 #51402019 #2001010 #None #None #None #2002001
-> family_w14_essay

= family_w14_essay
ok unrelated. my college essay. the autobiography one. due in december #Text #41402020 #51402020 #2001011 #None #None #None #2002001
i wrote it about you. your year. the machine, the ward, the juice drawer #Text #41402021 #51402021 #2001011 #None #None #None #2002001
the teacher says it's "very moving". i say it's very true. can i use it or is that weird #Text #41402022 #51402022 #2001011 #None #None #None #2002001
* use it. just spell pancreas right #Text #41402106 #51402106 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    i spelled it right. i read the leaflet. i read all the leaflets #Text #41402023 #51402023 #2001011 #None #None #None #2002001
    i read them in august. before the ward. i thought it was nothing so i didn't say #Text #41402024 #51402024 #2001011 #None #None #None #2002001
    Beno you read?? Mom is crying at the stall, the customer thinks the douhua is too salty 😭 #Text #41402025 #51402025 #2001008 #None #None #None #2002001
* make it about you. you had a year too #Text #41402107 #51402107 #2001001 #None #None #None #2002001
    my year was exams, ramen, exams. bruh #Text #41402026 #51402026 #2001011 #None #None #None #2002001
    ok. fine. i'll write about being the one who stayed home and answered the door. that's mine #Text #41402027 #51402027 #2001011 #None #None #None #2002001
* can i read it first #Text #41402108 #51402108 #2001001 #None #None #None #2002001
    no. yes. after i get in #Text #41402028 #51402028 #2001011 #None #None #None #2002001
- Ama read it. Ama needs her glasses for the small words. Ama cried at the big ones. #Text #41402029 #51402029 #2001010 #None #None #None #2002001
~ thread_done(6)
-> END

// ---- Zorbo: the app again, confident version, and a claw machine she has already priced
=== zorbo_w14 ===
{ TodoWeek14_Zorbo:
    singles' day haul recap: carts filled at midnight. you: one (1) phone stand. me: a capybara humidifier and a capybara. we are not the same #Text #41403001 #51403001 #2001007 #None #None #None #2001007
}
{ ZorboFight == 2:
    don't get excited. i'm still mad #Text #41403002 #51403002 #2001007 #None #None #None #2001007
    but it's 11/11 week and i'm not letting you be single AND sad. pick one #Text #41403003 #51403003 #2001007 #None #None #None #2001007
- else:
    bro. it's 11/11 week #Text #41403004 #51403004 #2001007 #None #None #None #2001007
    singles' day. our national holiday #Text #41403005 #51403005 #2001007 #None #None #None #2001007
}
i put the app back on your phone #Text #41403006 #51403006 #2001007 #None #None #None #2001007
your pin is still your birthday. i'm not even impressed #Text #41403007 #51403007 #2001007 #None #None #None #2001007
last time was the scared version. this is the confident version #Text #41403008 #51403008 #2001007 #None #None #None #2001007
capybara with an orange on its head #Sticker #41403009 #0 #2001007 #Sticker_CapybaraOrange #None #None #2001007
you write the first line of the profile this time. not me #Text #41403010 #51403010 #2001007 #None #None #None #2001007
* type 1, design degree, will fix your menu. in that order #Text #41403101 #51403101 #2001001 #None #None #None #2001007
    in THAT order. ok that's hot. i mean confident. same thing #Text #41403011 #51403011 #2001007 #None #None #None #2001007
* cyborg. emotionally available on tuesdays #Text #41403102 #51403102 #2001001 #None #None #None #2001007
    tuesdays only. a person with a schedule. dask is going to swipe so hard #Text #41403012 #51403012 #2001007 #None #None #None #2001007
* can we not. last time went fine #Text #41403103 #51403103 #2001001 #None #None #None #2001007
    last time you swiped five and hid the phone under a cushion for a week. that's not fine, that's content #Text #41403013 #51403013 #2001007 #None #None #None #2001007
    confident version means you get to say no to people. that's the whole upgrade #Text #41403014 #51403014 #2001007 #None #None #None #2001007
- ok my turn #Text #41403015 #51403015 #2001007 #None #None #None #2001007
the corner space next to the claw shop is free from the end of the month #Text #41403016 #51403016 #2001007 #None #None #None #2001007
i priced a capybara claw machine. it's 38k. i have 41k #Text #41403017 #51403017 #2001007 #None #None #None #2001007
the exam is in march. it doesn't matter when the exam is #Text #41403018 #51403018 #2001007 #None #None #None #2001007
don't tell my mom #Text #41403019 #51403019 #2001007 #None #None #None #2001007
* do it. the capybaras need you more than the civil service does #Text #41403104 #51403104 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    that's going on the wall of the corner. in capybara font #Text #41403020 #51403020 #2001007 #None #None #None #2001007
    there's no capybara font. you're making me one #Text #41403021 #51403021 #2001007 #None #None #None #2001007
* what would you do if nobody was allowed to be disappointed #Text #41403105 #51403105 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    open it. obviously #Text #41403022 #51403022 #2001007 #None #None #None #2001007
    that's a trap question bro. that's a rell question. i hate that it worked #Text #41403023 #51403023 #2001007 #None #None #None #2001007
* 3k left over. is that enough to feed a capybara #Text #41403106 #51403106 #2001001 #None #None #None #2001007
    capybaras eat grass. i live in tainan. i have so much grass #Text #41403024 #51403024 #2001007 #None #None #None #2001007
- anyway. the app opens saturday night. swipe five. confidently #Text #41403025 #51403025 #2001007 #None #None #None #2001007
~ AppWeek = 14
posting it so the internet keeps you honest #Text #41403026 #51403026 #2001007 #None #None #None #2001007
~ thread_done(6)
-> END

// ---- Tavo: an 11:11 wish, a song with the machine in it, and what to do at Pier 9
=== tavo_w14 ===
{ TodoWeek14_Tavo:
    the 11/11 walk~ #Text #41404001 #51404001 #2001002 #None #None #None #2001002
    i got there at 10:58. for an 11:11 walk #Text #41404002 #51404002 #2001002 #None #None #None #2001002
    somebody write that down #Text #41404003 #51404003 #2001002 #None #None #None #2001002
}
pim #Text #41404004 #51404004 #2001002 #None #None #None #2001002
it's 11:11 on 11/11 #Text #41404005 #51404005 #2001002 #None #None #None #2001002
you're supposed to make a wish 🌙 #Text #41404006 #51404006 #2001002 #None #None #None #2001002
* i wish for a band that starts on time #Text #41404101 #51404101 #2001001 #None #None #None #2001002
    rude #Text #41404007 #51404007 #2001002 #None #None #None #2001002
    accurate #Text #41404008 #51404008 #2001002 #None #None #None #2001002
    granted. soundcheck at 5 sharp. i set four alarms #Text #41404009 #51404009 #2001002 #None #None #None #2001002
* i wish my sensor would stop beeping at 3am #Text #41404102 #51404102 #2001001 #None #None #None #2001002
    it beeps at 3am? #Text #41404010 #51404010 #2001002 #None #None #None #2001002
    i'd write a song around that beep #Text #41404011 #51404011 #2001002 #None #None #None #2001002
    wait. i think i already did #Text #41404012 #51404012 #2001002 #None #None #None #2001002
* Say nothing #OptionHidden #41404103 #51404103 #2001001 #None #None #None #2001002
    ok you're asleep #Text #41404013 #51404013 #2001002 #None #None #None #2001002
    or wishing really hard~ #Text #41404014 #51404014 #2001002 #None #None #None #2001002
- the new one's almost done #Text #41404015 #51404015 #2001002 #None #None #None #2001002
it has you in it #Text #41404016 #51404016 #2001002 #None #None #None #2001002
not your name. just the machine at 2am and somebody buying the blue one #Text #41404017 #51404017 #2001002 #None #None #None #2001002
i should have asked first. i'm asking now. late. classic #Text #41404018 #51404018 #2001002 #None #None #None #2001002
* it's ok. make the machine sound good, it's been through a lot #Text #41404104 #51404104 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    it gets a solo 🎧 #Text #41404019 #51404019 #2001002 #None #None #None #2001002
* depends. am i the hero or the tragic one #Text #41404105 #51404105 #2001001 #None #None #None #2001002
    the one who keeps showing up at 2am #Text #41404020 #51404020 #2001002 #None #None #None #2001002
    in my songs that's the hero #Text #41404021 #51404021 #2001002 #None #None #None #2001002
* just leave the hospital out #Text #41404106 #51404106 #2001001 #None #None #None #2001002
    { HospitalText == 1:
        that one already has its own song. it's on your headphones #Text #41404032 #51404032 #2001002 #None #None #None #2001002
        this one's only the machine. promise #Text #41404033 #51404033 #2001002 #None #None #None #2001002
    - else:
        it was never in #Text #41404022 #51404022 #2001002 #None #None #None #2001002
        i wasn't there for it. i don't get to sing it #Text #41404023 #51404023 #2001002 #None #None #None #2001002
    }
- pier 9 is december 4 #Text #41404024 #51404024 #2001002 #None #None #None #2001002
if you come. and your sugar does the thing. what do i do #Text #41404025 #51404025 #2001002 #None #None #None #2001002
tell me like i'm the drummer #Text #41404026 #51404026 #2001002 #None #None #None #2001002
* juice in your pocket. 15 g. wait 15 minutes. check. don't panic #Text #41404107 #51404107 #2001001 #None #None #None #2001002
    15 and 15 #Text #41404027 #51404027 #2001002 #None #None #None #2001002
    i can sing that. writing it on my wrist like a setlist #Text #41404028 #51404028 #2001002 #None #None #None #2001002
* you do nothing. you sing. rell will be there #Text #41404108 #51404108 #2001001 #None #None #None #2001002
    i want to be the one who knows #Text #41404029 #51404029 #2001002 #None #None #None #2001002
    teach me anyway. i'm good at remembering words #Text #41404030 #51404030 #2001002 #None #None #None #2001002
- saving you a seat. stage left. it says PIM in gold tape~ #Text #41404031 #51404031 #2001002 #None #None #None #2001002
~ thread_done(6)
-> END

// ---- Wemble: the tournament behind him, and Singles Shrimp Night at the hall
=== wemble_w14 ===
{ TodoWeek14_Wemble:
    COOKING CLASS RECAP: YOU BURNED NOTHING. I BURNED THE TEACHERS APRON. SHE SAYS I HAVE PASHION 🔥 #Text #41405001 #51405001 #2001003 #None #None #None #2001003
}
{ WembleToken_Shrimp:
    YOU STILL HAVE THE GOLD SHRIMP RIGHT. DON'T ANSWER. I KNOW YOU DO 🦐 #Text #41405002 #51405002 #2001003 #None #None #None #2001003
- else:
    { WembleWon:
        THE GOLD SHRIMP IS ON THE WALL OVER TANK 3. UNCLE DUSTS IT MORE THAN HIS OWN PHOTO #Text #41405003 #51405003 #2001003 #None #None #None #2001003
    - else:
        NEXT YEAR I WIN. I HAVE A NOTEBOOK NOW. PAGE 1 SAYS "SHRIMP" #Text #41405004 #51405004 #2001003 #None #None #None #2001003
    }
}
OK LISTEN #Text #41405005 #51405005 #2001003 #None #None #None #2001003
11/11 AT THE HALL: SINGLES SHRIMP NIGHT #Text #41405006 #51405006 #2001003 #None #None #None #2001003
COME ALONE, LEAVE WITH A SHRIMP. OR A PERSON. UNCLE SAYS WE CAN'T PROMISE THE PERSON #Text #41405007 #51405007 #2001003 #None #None #None #2001003
I WROTE THE CARBS ON THE DIPPING SAUCE BOARD LIKE MIB. I ASKED MIB FIRST. MIB CRIED A BIT?? GOOD CRYING #Text #41405008 #51405008 #2001003 #None #None #None #2001003
* i'll come. i'm bringing zorbo, she's very single #Text #41405101 #51405101 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    ZORBO SAYS SHE IS "SINGLE BY CHOICE". THAT IS ALSO SINGLE 💯 #Text #41405009 #51405009 #2001003 #None #None #None #2001003
* save me the table by the heater. i'm a lizard now #Text #41405102 #51405102 #2001001 #None #None #None #2001003
    TABLE 4. BY THE HEATER. I AM MAKING A LIZARD SIGN #Text #41405010 #51405010 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #41405103 #51405103 #2001001 #None #None #None #2001003
    OK. THE SHRIMP UNDERSTAND. THEY ARE ALSO BAD AT TEXTING #Text #41405011 #51405011 #2001003 #None #None #None #2001003
- THE SWEET CHILLI SAUCE IS 9 G A SPOON. I WEIGHED IT FOUR TIMES. STILL A SCIENTIST #Text #41405012 #51405012 #2001003 #None #None #None #2001003
~ thread_done(6)
-> END

// ---- Rell: the rabbit needs a hoodie
=== rell_w14 ===
{ TodoWeek14_Rell:
    The zine swap on Shennong Street: I traded two rabbits for a comic about a lighthouse. You traded a menu. Nobody has ever traded a menu. They loved it. #Text #41406001 #51406001 #2001004 #None #None #None #2001004
}
I have a question. I've rehearsed it, so let me finish. #Text #41406002 #51406002 #2001004 #None #None #None #2001004
The rabbit in my comic needs a hoodie. Grey, sleeves too long, one cuff pulled down. #Text #41406003 #51406003 #2001004 #None #None #None #2001004
It's your hoodie. I'd like to draw it. You can say no. #Text #41406004 #51406004 #2001004 #None #None #None #2001004
* yes. draw the cuff up. the sensor can be in it #Text #41406101 #51406101 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    Cuff up. I'll give the sensor a small green light. #Text #41406005 #51406005 #2001004 #None #None #None #2001004
    It's the best detail in the comic and I haven't drawn it yet. #Text #41406006 #51406006 #2001004 #None #None #None #2001004
* only if the rabbit's cooler than me #Text #41406102 #51406102 #2001001 #None #None #None #2001004
    The rabbit is already cooler than you. It has a night job and no bedtime. #Text #41406007 #51406007 #2001004 #None #None #None #2001004
    That was a joke. I'm practising. #Text #41406008 #51406008 #2001004 #None #None #None #2001004
* can the rabbit keep the cuff down #Text #41406103 #51406103 #2001001 #None #None #None #2001004
    Yes. The rabbit decides when. So do you. #Text #41406009 #51406009 #2001004 #None #None #None #2001004
- Also, the machine's juice sold out twice this week. I restocked at 4 a.m. Twice. #Text #41406010 #51406010 #2001004 #None #None #None #2001004
If it's you, good. If it's Beno, tell him juice is not a study aid. #Text #41406011 #51406011 #2001004 #None #None #None #2001004
~ thread_done(6)
-> END

// ---- Dask: a day off, drafted
=== dask_w14 ===
{ TodoWeek14_Dask:
    Planning session, Wednesday, 19:00-20:40. Output: one day off, Friday 26 November. Status: booked. I checked twice. #Text #41407001 #51407001 #2001005 #None #None #None #2001005
- else:
    I have asked for a day off. My father asked what it was for. I said "nothing". He asked me to define nothing. #Text #41407002 #51407002 #2001005 #None #None #None #2001005
}
I have drafted the day. Please review. #Text #41407003 #51407003 #2001005 #None #None #None #2001005
1. 09:00 Wake without an alarm. 2. 09:05 Breakfast, somewhere unplanned. 3. 10:30 Spontaneous activity (to be decided). 4. 12:00 Lunch (see 2). #Text #41407004 #51407004 #2001005 #None #None #None #2001005
Zorbo says it is "the most Dask thing she has ever seen". I do not think it was a compliment. #Text #41407005 #51407005 #2001005 #None #None #None #2001005
* delete everything after 1 #Text #41407101 #51407101 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    Deleting. #Text #41407006 #51407006 #2001005 #None #None #None #2001005
    Deleted. It feels like stepping off a kerb without looking. Thank you, I think. #Text #41407007 #51407007 #2001005 #None #None #None #2001005
* add a nap column #Text #41407102 #51407102 #2001001 #None #None #None #2001005
    Column E: Nap. Start: unknown. Duration: unknown. I am sweating slightly. #Text #41407008 #51407008 #2001005 #None #None #None #2001005
* honestly it looks perfect #Text #41407103 #51407103 #2001001 #None #None #None #2001005
    Thank you. I will tell Zorbo an expert disagrees with her. #Text #41407009 #51407009 #2001005 #None #None #None #2001005
- Unrelated: my father forwarded me a Singles' Day article. Title: "Is your daughter's ledger empty?" #Text #41407010 #51407010 #2001005 #None #None #None #2001005
I have drafted a reply. It is one word. #Text #41407011 #51407011 #2001005 #None #None #None #2001005
* send it #Text #41407104 #51407104 #2001001 #None #None #None #2001005
    Sent. It said "Noted." He has read it. He has not replied. This is a first. #Text #41407012 #51407012 #2001005 #None #None #None #2001005
* what's the word #Text #41407105 #51407105 #2001001 #None #None #None #2001005
    "Noted." It is always "Noted." In 27 years he has never once understood it. #Text #41407013 #51407013 #2001005 #None #None #None #2001005
- This week's emoji is 🙂. You have earned it. #Text #41407014 #51407014 #2001005 #None #None #None #2001005
~ thread_done(6)
-> END

// ---- Side flows of DivertW14_MenuIdea: the sign goes out into the lane. Mom's own chat has no
// thread this week, and Mib's part of the default flow is over before the sign is drawn.
=== family_w14_mom ===
Pim Mom forwarded your sign to the dietitian lady from the hospital, she says the numbers are good, only the red beans are 22 not 20 🙏🌹 #Text #41491001 #51491001 #2001008 #None #None #None #2001008
Mom forwards the dietitian now not the bitter melon, Beno says this is character development period #Text #41491002 #51491002 #2001008 #None #None #None #2001008
Mom will laminate it. Does laminate have carbs #Text #41491003 #51491003 #2001008 #None #None #None #2001008
* no carbs in laminate, mom. love you #Text #41491101 #51491101 #2001001 #None #None #None #2001008
    Mom love you too. Mom is laminating the whole order pad now 🙏 #Text #41491004 #51491004 #2001008 #None #None #None #2001008
* red beans 22. you're the real dietitian #Text #41491102 #51491102 #2001001 #None #None #None #2001008
    Mom is only the forwarder 🌹 but Mom will tell the dietitian lady you said so #Text #41491005 #51491005 #2001008 #None #None #None #2001008
- -> END

=== mib_w14_menu ===
your mom forwarded me your stall sign!! i didn't know she had my number!! #Text #41492001 #51492001 #2001006 #None #None #None #2001006
{ MibMenu:
    -> mib_w14_menu_sibling
- else:
    -> mib_w14_menu_nerve
}

= mib_w14_menu_sibling
our menu has a little sibling now 🥺 #Text #41492002 #51492002 #2001006 #None #None #None #2001006
what if tidecup sells one bowl of ama's douhua on saturday? carbs on the cup. the lane's first collab~ #Text #41492003 #51492003 #2001006 #None #None #None #2001006
* ama will say no. then yes. then she'll bring forty bowls #Text #41492101 #51492101 #2001001 #None #None #None #2001006
    forty!! i only have nine cups that don't leak!! #Text #41492004 #51492004 #2001006 #None #None #None #2001006
* only if you make the bowl #Text #41492102 #51492102 #2001001 #None #None #None #2001006
    the bowl will leak. the douhua will be perfect. deal~ #Text #41492005 #51492005 #2001006 #None #None #None #2001006
- -> END

= mib_w14_menu_nerve
ok you shamed me in the nicest way #Text #41492006 #51492006 #2001006 #None #None #None #2001006
if ama's douhua can wear its carbs, my lattes can too #Text #41492007 #51492007 #2001006 #None #None #None #2001006
the No-Surprise Menu launches saturday. posting it before i chicken out~ #Text #41492008 #51492008 #2001006 #None #None #None #2001006
* post it. i'll check the numbers tonight #Text #41492103 #51492103 #2001001 #None #None #None #2001006
    already sent!! 23 drinks!! sorry about drink 19!! #Text #41492009 #51492009 #2001006 #None #None #None #2001006
* you're braver than my pancreas #Text #41492104 #51492104 #2001001 #None #None #None #2001006
    that's a very low bar pim~ i'll take it #Text #41492010 #51492010 #2001006 #None #None #None #2001006
- -> END

// ---- Side flow of the Singles' Day poll: "self-love". Beno's room has no thread this week.
=== beno_w14_vote ===
bruh you voted "self-love" on tainan today #Text #41493001 #51493001 #2001011 #None #None #None #2001011
mom liked the poll. now she's asking how much self-love costs on the shopping app #Text #41493002 #51493002 #2001011 #None #None #None #2001011
-> END
