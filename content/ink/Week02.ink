# WeekStart wemble_w02
# WeekStart mib_w02
# WeekStart council_w02
# WeekStart family_w02
# WeekStart tavo_w02
# WeekStart rell_w02
# WeekStart beno_w02
# Like3020400 zorbo_w02_like

// Week 2, 15-21 August 2021: Sugar Level. Dask's thank-you coffee, thirty shrimp at 3 a.m.,
// a new belt, and Rell asks the question nobody else does. Rell finds her old rabbit comic, Beno
// sits a mock exam with a Pudu leaflet in his pencil case, and Mib's first cup leaks.
INCLUDE globals.ink

VAR Week = 2
VAR Threads = 0
VAR TodoWeek02_F1 = false
VAR TodoWeek02_F2 = false
VAR TodoWeek02_F3 = false
VAR TodoWeek02_Tavo = false
VAR TodoWeek02_Wemble = false
VAR TodoWeek02_Rell = false
VAR TodoWeek02_Dask = false
VAR TodoWeek02_Mib = false
VAR TodoWeek02_Zorbo = false

-> dask_w02

// Each friend the player made time for last week is a little closer.
=== function apply_week_start()
{ TodoWeek02_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek02_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek02_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek02_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek02_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek02_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Dask's thank-you coffee (the default flow)
=== dask_w02 ===
~ apply_week_start()
{ TodoWeek02_Dask:
    Thank you for Tuesday's walk. 3.2 km in 41 minutes. A good pace. #Text #40201001 #50201001 #2001005 #None #None #None #2001005
}
Dear Pim, my father says I should not have posted your inventory online. I disagree, but I owe you a coffee for it. Two options: #Text #40201002 #50201002 #2001005 #None #None #None #2001005
1. Tidecup Coffee, Saturday 15:00. 2. Big Claw Shrimp Hall, Saturday 15:00 (I am told it serves coffee). #Text #40201003 #50201003 #2001005 #None #None #None #2001005
* Cafe #Image #40201101 #0 #2001001 #Cafe #None #None #2001005
    ~ Aff_Mib += 1
    ~ Aff_Dask += 1
    Confirmed. Tidecup, 15:00. #Text #40201004 #50201004 #2001005 #None #None #None #2001005
* BigClaw #Image #40201102 #0 #2001001 #BigClaw #None #None #2001005
    ~ Aff_Wemble += 1
    ~ Aff_Dask += 1
    Confirmed. I will bring wet wipes. #Text #40201005 #50201005 #2001005 #None #None #None #2001005
- Observation from Saturday: you drank two iced teas before I sat down. #Text #40201006 #50201006 #2001005 #None #None #None #2001005
* it's August. everyone's a camel #Text #40201103 #50201103 #2001001 #None #None #None #2001005
    Noted. #Text #40201007 #50201007 #2001005 #None #None #None #2001005
* i'm just always thirsty lately #Text #40201104 #50201104 #2001001 #None #None #None #2001005
    ~ Told_Thirst = true
    Noted. Next time I will order a larger jug. #Text #40201008 #50201008 #2001005 #None #None #None #2001005
- A second item, for the record. #Text #40201009 #50201009 #2001005 #None #None #None #2001005
My father asked who I had coffee with. I said "a client". It was the first lie I have told him since 2009. #Text #40201010 #50201010 #2001005 #None #None #None #2001005
* i'll send you an invoice. then it's true #Text #40201105 #50201105 #2001001 #None #None #None #2001005
    Please itemise it. He checks. #Text #40201011 #50201011 #2001005 #None #None #None #2001005
* you're allowed to have coffee with a friend, Dask #Text #40201106 #50201106 #2001001 #None #None #None #2001005
    A friend. #Text #40201012 #50201012 #2001005 #None #None #None #2001005
    I will tell him that next time. Possibly the time after. #Text #40201013 #50201013 #2001005 #None #None #None #2001005
* what did you lie about in 2009 #Text #40201107 #50201107 #2001001 #None #None #None #2001005
    I said I liked the piano. I have played it every Sunday since. #Text #40201014 #50201014 #2001005 #None #None #None #2001005
- A third item: I bought a bowl at Ama's Douhua to complete your coupon. Ama started a card for me instead. I now have one stamp. #Text #40201015 #50201015 #2001005 #None #None #None #2001005
~ thread_done(8)
-> END

// ---- Wemble's 3 a.m. shrimp
=== wemble_w02 ===
{ TodoWeek02_Wemble:
    3 AM SHRIMP WAS HISTORIC. WE DO IT AGAIN #Text #40202001 #50202001 #2001003 #None #None #None #2001003
}
OK LISTEN #Text #40202002 #50202002 #2001003 #None #None #None #2001003
THIS ONE ATE 30 SHRIMP LAST NIGHT #Text #40202003 #50202003 #2001003 #None #None #None #2001003
thirty shrimp #Image #40202004 #0 #2001003 #ShrimpPile #None #None #2001003
AND SAID THEY WERE STILL HUNGRY??? 🔥 #Text #40202005 #50202005 #2001003 #None #None #None #2001003
* shrimp are mostly shell. legal loophole #Text #40202101 #50202101 #2001001 #None #None #None #2001003
    A LEGEND. A GROWING LEGEND #Text #40202006 #50202006 #2001003 #None #None #None #2001003
* honestly i'm hungry all the time lately #Text #40202102 #50202102 #2001001 #None #None #None #2001003
    ~ Told_Hunger = true
    GOOD. MORE SHRIMP. I LOVE A CUSTOMER #Text #40202007 #50202007 #2001003 #None #None #None #2001003
- 🦐 #Text #40202008 #50202008 #2001003 #None #None #None #2001003
OK SERIOUS QUESTION #Text #40202009 #50202009 #2001003 #None #None #None #2001003
UNCLE SAYS THE HALL CAN'T BE A DATE SPOT BECAUSE IT SMELLS LIKE SHRIMP #Text #40202010 #50202010 #2001003 #None #None #None #2001003
IT IS A SHRIMP HALL. WHAT IS IT SUPPOSED TO SMELL LIKE #Text #40202011 #50202011 #2001003 #None #None #None #2001003
* candles. shrimp-scented candles. lean in #Text #40202103 #50202103 #2001001 #None #None #None #2001003
    YOU ARE A GENUIS #Text #40202012 #50202012 #2001003 #None #None #None #2001003
    ORDERING 40. UNCLE WILL FAINT 🔥 #Text #40202013 #50202013 #2001003 #None #None #None #2001003
* fairy lights over pond 2. people forgive a smell if the lighting is good #Text #40202104 #50202104 #2001001 #None #None #None #2001003
    FAIRY LIGHTS. POND 2. I AM WRITING IT ON MY ARM #Text #40202014 #50202014 #2001003 #None #None #None #2001003
    IN PEN. THIS IS A SERIOUS PLAN #Text #40202015 #50202015 #2001003 #None #None #None #2001003
* ask someone who's been on a date #Text #40202105 #50202105 #2001001 #None #None #None #2001003
    WOW. OK. FAIR #Text #40202016 #50202016 #2001003 #None #None #None #2001003
    I HAVE BEEN ON ONE DATE. SHE CAUGHT MORE SHRIMP THAN ME AND I PROPOSED TO HER FISHING ROD #Text #40202017 #50202017 #2001003 #None #None #None #2001003
- ANYWAY TONIGHT'S SHRIMP IS ON THE HOUSE. THE ADVICE WAS PAYMENT #Text #40202018 #50202018 #2001003 #None #None #None #2001003
~ thread_done(8)
-> END

// ---- Mib and the menu draft
=== mib_w02 ===
{ TodoWeek02_Mib:
    laptop day was sooo nice, come back anytime~ #Text #40203001 #50203001 #2001006 #None #None #None #2001006
}
Pim!! the menu draft!! i cried a little 🥺 #Text #40203002 #50203002 #2001006 #None #None #None #2001006
one thing... can the prices be bigger? my regulars can't read small print #Text #40203003 #50203003 #2001006 #None #None #None #2001006
* bigger prices, smaller regrets #Text #40203101 #50203101 #2001001 #None #None #None #2001006
    hahaha putting that on a mug #Text #40203004 #50203004 #2001006 #None #None #None #2001006
* i made them small on purpose. you looked scared of the 90 #Text #40203102 #50203102 #2001001 #None #None #None #2001006
    ...you noticed 🥺 #Text #40203005 #50203005 #2001006 #None #None #None #2001006
    ok. big prices. brave prices. like a grown-up café~ #Text #40203008 #50203008 #2001006 #None #None #None #2001006
- also!! pottery monday!! i made my first cup!! #Text #40203009 #50203009 #2001006 #None #None #None #2001006
it holds coffee for about four seconds #Text #40203010 #50203010 #2001006 #None #None #None #2001006
then it holds the table #Text #40203011 #50203011 #2001006 #None #None #None #2001006
* four seconds is an espresso. put it on the menu #Text #40203103 #50203103 #2001001 #None #None #None #2001006
    the four-second espresso!! Pim you're a genius!! #Text #40203012 #50203012 #2001006 #None #None #None #2001006
    ...the table says no #Text #40203013 #50203013 #2001006 #None #None #None #2001006
* keep it for me. i'll drink fast #Text #40203104 #50203104 #2001001 #None #None #None #2001006
    you're too nice. it's yours. it has a thumb dent, that's the handle~ #Text #40203014 #50203014 #2001006 #None #None #None #2001006
* that's not a cup, that's a vase with ambition #Text #40203105 #50203105 #2001001 #None #None #None #2001006
    a vase with ambition!! that's me!! that's the whole café!! #Text #40203015 #50203015 #2001006 #None #None #None #2001006
- also you're sooo thin now, take a cookie next time!! #Text #40203006 #50203006 #2001006 #None #None #None #2001006
the cookie's free. the latte is 90. i'm learning~ #Text #40203007 #50203007 #2001006 #None #None #None #2001006
~ thread_done(8)
-> END

// ---- Snack Council: the new belt, and Rell's question
=== council_w02 ===
{ TodoWeek02_Rell:
    Thanks for keeping me company at the counter. The snack was on me. #Text #40204001 #50204001 #2001004 #None #None #None #2002002
}
{ TodoWeek02_Zorbo:
    claw patrol recap: 12 tries, 0 capybaras. the capybaras thank you for your donation #Text #40204012 #50204012 #2001007 #None #None #None #2002002
}
pim bought a NEW BELT #Text #40204002 #50204002 #2001007 #None #None #None #2002002
one whole hole smaller. glow-up confirmed #Text #40204003 #50204003 #2001007 #None #None #None #2002002
capybara with an orange #Sticker #40204004 #0 #2001007 #Sticker_CapybaraOrange #None #None #2002002
SHRIMP DIET. I TAKE FULL CREDIT #Text #40204005 #50204005 #2001003 #None #None #None #2002002
Have you been ill? #Text #40204006 #50204006 #2001004 #None #None #None #2002002
* only ill-ustrating. heh #Text #40204101 #50204101 #2001001 #None #None #None #2002002
    booo #Text #40204007 #50204007 #2001007 #None #None #None #2002002
    That was terrible. I'm still asking. #Text #40204008 #50204008 #2001004 #None #None #None #2002002
* i'm tired a lot, actually #Text #40204102 #50204102 #2001001 #None #None #None #2002002
    ~ Aff_Rell += 1
    ~ Told_Tired = true
    Thank you for telling me. Come by the pharmacy this week. #Text #40204009 #50204009 #2001004 #None #None #None #2002002
* Leave it on read #OptionHidden #40204103 #50204103 #2001001 #None #None #None #2002002
    You read that. I saw. #Text #40204010 #50204010 #2001004 #None #None #None #2002002
- WAIT BEFORE WE ADJOURN #Text #40204013 #50204013 #2001003 #None #None #None #2002002
PUDU AT THE HALL NEXT SUNDAY. UNCLE MAKES A TABLE FOR THE GOOD BROTHERS. ALL SHRIMP #Text #40204014 #50204014 #2001003 #None #None #None #2002002
do ghosts peel their own shrimp #Text #40204015 #50204015 #2001007 #None #None #None #2002002
* i'm in. i'll peel for the ghosts #Text #40204104 #50204104 #2001001 #None #None #None #2002002
    A VOLUNTEER. A HERO 🦐 #Text #40204016 #50204016 #2001003 #None #None #None #2002002
* can't. Ama's table comes first. and she counts the pineapples #Text #40204105 #50204105 #2001001 #None #None #None #2002002
    Two pineapples. I know. She told the whole pharmacy queue. #Text #40204017 #50204017 #2001004 #None #None #None #2002002
    everyone in this lane knows everything #Text #40204018 #50204018 #2001007 #None #None #None #2002002
- ok snack council adjourned #Text #40204011 #50204011 #2001007 #None #None #None #2002002
~ thread_done(8)
-> END

// ---- Family: the stall, the rain, and shopping for next Sunday's Pudu table
=== family_w02 ===
{ TodoWeek02_F1:
    Thank you for the stall on Tuesday!! 40 bowls, and you drew the new price sign, the customers take photos of it 🙏🌹 #Text #40205001 #50205001 #2001008 #None #None #None #2002001
}
{ TodoWeek02_F2:
    Laundry came in before the rain. Dry. Received. #Text #40205002 #50205002 #2001009 #None #None #None #2002001
}
Next Sunday is Pudu. This week we buy the offerings. #Text #40205003 #50205003 #2001010 #None #None #None #2002001
Ama's list: 3 packs crackers, 2 pineapple, 1 big bag shrimp chips, 6 drinks, and no buddy eats them before, period 🙏 #Text #40205004 #50205004 #2001008 #None #None #None #2002001
* i'll get them. i'll make the list look nice too #Text #40205101 #50205101 #2001001 #None #None #None #2002001
    A list with fonts. The good brothers will be impressed. #Text #40205005 #50205005 #2001010 #None #None #None #2002001
* can the 6 drinks be the blue ones #Text #40205102 #50205102 #2001001 #None #None #None #2002001
    The good brothers drink tea. Buy tea. #Text #40205006 #50205006 #2001010 #None #None #None #2002001
- mock exam monday. nobody talk to me. also what's for dinner #Text #40205007 #50205007 #2001011 #None #None #None #2002001
* dinner is douhua. dinner is always douhua #Text #40205103 #50205103 #2001001 #None #None #None #2002001
    we live above a douhua stall. i know. i was asking emotionally #Text #40205008 #50205008 #2001011 #None #None #None #2002001
* good luck beno. you've got this #Text #40205104 #50205104 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    bruh don't be nice. it's weird. thanks #Text #40205009 #50205009 #2001011 #None #None #None #2002001
- Dinner is douhua. Received. #Text #40205010 #50205010 #2001009 #None #None #None #2002001
Forwarded: During Ghost Month do not eat dinner in the dark, the spirits sit at your table and eat from your bowl. Share to 10 friends for peace 🙏🌹 #Text #40205011 #50205011 #2001008 #None #None #None #2002001
* mom that's a chain message #Text #40205105 #50205105 #2001001 #None #None #None #2002001
    I shared it to 10 friends already. Peace. #Text #40205012 #50205012 #2001008 #None #None #None #2002001
* that explains where my douhua keeps going #Text #40205106 #50205106 #2001001 #None #None #None #2002001
    bruh that was me #Text #40205013 #50205013 #2001011 #None #None #None #2002001
* Turn on the kitchen light, just in case #OptionHidden #40205107 #50205107 #2001001 #None #None #None #2002001
    Who turned on the light. Good. Leave it on. #Text #40205014 #50205014 #2001010 #None #None #None #2002001
- Electricity is 3 dollars a unit. Received. #Text #40205015 #50205015 #2001009 #None #None #None #2002001
~ thread_done(8)
-> END

// ---- Tavo: the sketch, and the date on the poster
=== tavo_w02 ===
{ TodoWeek02_Tavo:
    band practice recap: you fell asleep on the amp during the loud song #Text #40206001 #50206001 #2001002 #None #None #None #2001002
    that's a review~ #Text #40206002 #50206002 #2001002 #None #None #None #2001002
}
{ TodoWeek02_F3:
    got the sketch on friday~ #Text #40206003 #50206003 #2001002 #None #None #None #2001002
    on time. you were on time. i'm inspired #Text #40206004 #50206004 #2001002 #None #None #None #2001002
- else:
    sketch by friday?~ #Text #40206005 #50206005 #2001002 #None #None #None #2001002
    (it's saturday) #Text #40206006 #50206006 #2001002 #None #None #None #2001002
    (no rush) #Text #40206007 #50206007 #2001002 #None #None #None #2001002
}
the drummer wants the date huge. like HUGE #Text #40206008 #50206008 #2001002 #None #None #None #2001002
* huge date, tiny band name. like an electricity bill #Text #40206101 #50206101 #2001001 #None #None #None #2001002
    nobody forgets an electricity bill #Text #40206009 #50206009 #2001002 #None #None #None #2001002
    ok you win #Text #40206010 #50206010 #2001002 #None #None #None #2001002
* the date's big. the band's bigger #Text #40206102 #50206102 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    the band's bigger. i'm telling the drummer you said that #Text #40206011 #50206011 #2001002 #None #None #None #2001002
- ok back to the copy shop. the big machine jammed again #Text #40206012 #50206012 #2001002 #None #None #None #2001002
it only jams when i'm late. it knows #Text #40206013 #50206013 #2001002 #None #None #None #2001002
so it jams a lot #Text #40206014 #50206014 #2001002 #None #None #None #2001002
~ thread_done(8)
-> END

// ---- Rell: the rabbit comic in the drawer (her own want, no question about Pim's health)
=== rell_w02 ===
Question. Not a medical one. #Text #40207001 #50207001 #2001004 #None #None #None #2001004
Do designers still draw by hand, or is it all tablets now? #Text #40207002 #50207002 #2001004 #None #None #None #2001004
* both. my tablet has a pencil and i still chew it #Text #40207101 #50207101 #2001001 #None #None #None #2001004
    That pencil costs 3,990 dollars. I looked it up. #Text #40207003 #50207003 #2001004 #None #None #None #2001004
* by hand, always. why? #Text #40207102 #50207102 #2001001 #None #None #None #2001004
    Good. That was the answer I wanted. #Text #40207004 #50207004 #2001004 #None #None #None #2001004
- I was looking for the spare till roll and found my rabbit comic in the drawer. #Text #40207005 #50207005 #2001004 #None #None #None #2001004
The one from school. Eleven pages. #Text #40207006 #50207006 #2001004 #None #None #None #2001004
It stops in the middle of a sentence. The rabbit is about to say something important. #Text #40207007 #50207007 #2001004 #None #None #None #2001004
I don't remember what. #Text #40207008 #50207008 #2001004 #None #None #None #2001004
* the rabbit deserves an ending. and a lawyer #Text #40207103 #50207103 #2001001 #None #None #None #2001004
    The rabbit can't afford a lawyer. It works nights. #Text #40207009 #50207009 #2001004 #None #None #None #2001004
* send me page one. i want to see it #Text #40207104 #50207104 #2001001 #None #None #None #2001004
    ~ RabbitPageOne = true
    No. #Text #40207010 #50207010 #2001004 #None #None #None #2001004
    Maybe. Not this week. The lines are very wobbly. #Text #40207011 #50207011 #2001004 #None #None #None #2001004
    I'm told wobbly lines are fashionable. I checked. They are. #Text #40207012 #50207012 #2001004 #None #None #None #2001004
* Leave it on read #OptionHidden #40207105 #50207105 #2001001 #None #None #None #2001004
    Fine. The rabbit is used to being ignored. #Text #40207013 #50207013 #2001004 #None #None #None #2001004
- The pharmacy is quiet after three. I could draw page twelve. #Text #40207014 #50207014 #2001004 #None #None #None #2001004
Don't tell Zorbo. She'll make it a meme. #Text #40207015 #50207015 #2001004 #None #None #None #2001004
{ RabbitPageOne:
    If page twelve happens, you get page one. That's the deal. #Text #40207017 #50207017 #2001004 #None #None #None #2001004
- else:
    The rabbit has waited since 2014. It can wait until Tuesday. #Text #40207016 #50207016 #2001004 #None #None #None #2001004
}
~ thread_done(8)
-> END

// ---- Beno: the mock exam, the Pudu leaflet, and the names for Ama's table
=== beno_w02 ===
bruh #Text #40208001 #50208001 #2001011 #None #None #None #2001011
ama put a pudu leaflet in my pencil case #Text #40208002 #50208002 #2001011 #None #None #None #2001011
i read the whole thing. i know ghost month better than chemistry #Text #40208003 #50208003 #2001011 #None #None #None #2001011
* quiz: can a ghost take the exam for you #Text #40208101 #50208101 #2001001 #None #None #None #2001011
    leaflet says no. page 3. i checked #Text #40208004 #50208004 #2001011 #None #None #None #2001011
* want me to quiz you tonight? chemistry, not ghosts #Text #40208102 #50208102 #2001001 #None #None #None #2001011
    ok. 8pm. bring snacks. not douhua #Text #40208005 #50208005 #2001011 #None #None #None #2001011
    wait are you even awake at 8. you're awake at 2 #Text #40208006 #50208006 #2001011 #None #None #None #2001011
* Leave it on read #OptionHidden #40208103 #50208103 #2001001 #None #None #None #2001011
    seen 21:14. cool. cool cool cool #Text #40208007 #50208007 #2001011 #None #None #None #2001011
- also ama wants you to write the name cards for the pudu table #Text #40208008 #50208008 #2001011 #None #None #None #2001011
she says your handwriting is "the nice one" #Text #40208009 #50208009 #2001011 #None #None #None #2001011
i have the other one #Text #40208010 #50208010 #2001011 #None #None #None #2001011
* my handwriting is a professional service. invoice to follow #Text #40208104 #50208104 #2001001 #None #None #None #2001011
    she says she pays in douhua. we're already paid in douhua. forever #Text #40208011 #50208011 #2001011 #None #None #None #2001011
* ok. whose names? #Text #40208105 #50208105 #2001001 #None #None #None #2001011
    the ancestors. and "the good brothers" #Text #40208012 #50208012 #2001011 #None #None #None #2001011
    that's the ghosts. the leaflet says. i told you i read everything #Text #40208013 #50208013 #2001011 #None #None #None #2001011
- if i fail chemistry i'm blaming the good brothers #Text #40208014 #50208014 #2001011 #None #None #None #2001011
~ thread_done(8)
-> END

// ---- Side flow of the newsfeed: liking Wemble's shrimp post (Zorbo has no thread this week)
=== zorbo_w02_like ===
wemble is screaming in the group because you liked it. thanks #Text #40291001 #50291001 #2001007 #None #None #None #2001007
-> END
