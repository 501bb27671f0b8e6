# Vote3080154 zorbo_w08_vote
# Like3080200 rell_w08_like

// Week 8, 26 September - 2 October 2021: Just Five. The first night low at 1:14 a.m., fifteen
// minutes on the kerb by the machine, Pim cancelling everyone, Dask's audit, and Zorbo installs a
// dating app. The week is one flow: the night on the kerb, then the family's morning, Zorbo and
// Dask, so the kerb's message never lands in a chat that waits for an answer.
INCLUDE globals.ink

VAR Week = 8
VAR Threads = 0
VAR TodoWeek08_F1 = false
VAR TodoWeek08_F2 = false
VAR TodoWeek08_F3 = false
VAR TodoWeek08_Tavo = false
VAR TodoWeek08_Wemble = false
VAR TodoWeek08_Rell = false
VAR TodoWeek08_Dask = false
VAR TodoWeek08_Mib = false
VAR TodoWeek08_Zorbo = false

-> week_w08

// Each friend the player made time for last week is a little closer; refilling the pens counts
// as looking after yourself.
=== function apply_week_start()
{ TodoWeek08_F2:
    ~ SelfCare += 1
}
{ TodoWeek08_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek08_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek08_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek08_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek08_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek08_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- The default flow: a word from Tavo, Wemble, Rell and Mib, who have no thread this week (their
// words only test the to-do results, so they may come before apply_week_start() in notes_w08),
// then the night on the kerb and the rest of the week.
=== week_w08 ===
-> tavo_w08 ->
-> wemble_w08 ->
-> rell_w08 ->
-> mib_w08 ->
-> notes_w08

// ---- Pim's notes: the first night low, the machine, fifteen minutes on the kerb
=== notes_w08 ===
~ apply_week_start()
1:14am. woke up soaked. hands shaking. the meter says 56 #Text #40801001 #50801001 #2001001 #None #None #None #2001001
fifteen grams of fast sugar, then check again in fifteen minutes. i know this. i have a leaflet #Text #40801002 #50801002 #2001001 #None #None #None #2001001
the juice boxes in the kitchen are gone. beno. it was beno #Text #40801003 #50801003 #2001001 #None #None #None #2001001
the machine, then. 40 steps. the blue one is medicine tonight #Text #40801004 #50801004 #2001001 #None #None #None #2001001
bought it. drank it on the kerb. 1:21am #Text #40801005 #50801005 #2001001 #None #None #None #2001001
the machine hums. a scooter goes by. fifteen minutes is very long again #Text #40801006 #50801006 #2001001 #None #None #None #2001001
the prices on the machine are sharp now. in august they were a blur. i didn't notice them coming back #Text #40801023 #50801023 #2001001 #None #None #None #2001001
a cat sits down next to me. it doesn't ask how i am. perfect #Text #40801024 #50801024 #2001001 #None #None #None #2001001
* Text Tavo #OptionHidden #40801101 #50801101 #2001001 #None #None #None #2001001
    ~ Aff_Tavo += 1
    i'm on the kerb by the machine. low. it's ok. talk to me for 15 min? #Text #40801007 #50801007 #2001001 #None #None #None #2001002
    i'm up. i'm always up. i'll sing you the new one very quietly in texts #Text #40801008 #50801008 #2001002 #None #None #None #2001002
    🎧 the light on the corner stays on #Text #40801025 #50801025 #2001002 #None #None #None #2001002
    for whoever comes at two #Text #40801026 #50801026 #2001002 #None #None #None #2001002
    the machine hums in b flat by the way. i checked once. i'm using it #Text #40801027 #50801027 #2001002 #None #None #None #2001002
    * * that's nice. keep going #Text #40801108 #50801108 #2001001 #None #None #None #2001002
        that's all i have so far. you're early for the chorus. for once it's you not me #Text #40801028 #50801028 #2001002 #None #None #None #2001002
    * * tavo my hands are shaking a bit #Text #40801109 #50801109 #2001001 #None #None #None #2001002
        ok. no more singing. i'm here. tell me the number when it's time~ #Text #40801029 #50801029 #2001002 #None #None #None #2001002
    - - 1:36 is in two minutes. i'm counting it on the metronome #Text #40801055 #50801055 #2001002 #None #None #None #2001002
* Text Wemble #OptionHidden #40801102 #50801102 #2001001 #None #None #None #2001001
    ~ Aff_Wemble += 1
    wemble. low. on the kerb. distract me #Text #40801009 #50801009 #2001001 #None #None #None #2001003
    OK LISTEN. A SHRIMP HAS TEN LEGS. I AM GOING TO DESCRIBE EACH LEG #Text #40801010 #50801010 #2001003 #None #None #None #2001003
    LEG 1. THE BRAVE ONE. IT GOES FIRST #Text #40801030 #50801030 #2001003 #None #None #None #2001003
    LEG 2. IT FOLLOWS LEG 1 BUT IT HAS DOUBST #Text #40801031 #50801031 #2001003 #None #None #None #2001003
    * * what does leg 3 do #Text #40801110 #50801110 #2001001 #None #None #None #2001003
        LEG 3 IS IN CHARGE OF SNACKS. LIKE ME. I AM LEG 3 🦐 #Text #40801032 #50801032 #2001003 #None #None #None #2001003
    * * is it normal my hands are shaking #Text #40801111 #50801111 #2001001 #None #None #None #2001003
        I ASKED RELL. SHE SAYS YES, IN A LOW. IT PASSES WHEN THE SUGAR KICKS IN. ALSO SHE SAYS HI #Text #40801033 #50801033 #2001003 #None #None #None #2001003
    - - LEG 10 IS THE LAST ONE. IT MADE IT. SO DID YOU. CHECK NOW #Text #40801034 #50801034 #2001003 #None #None #None #2001003
* Text Rell #OptionHidden #40801103 #50801103 #2001001 #None #None #None #2001001
    ~ Aff_Rell += 1
    rell. 56. had the blue one. on the kerb outside #Text #40801011 #50801011 #2001001 #None #None #None #2001004
    I can see you. I'm not coming out. You're doing it right. Recheck at 1:36. #Text #40801012 #50801012 #2001004 #None #None #None #2001004
    I'm at the window. I'm pretending to count tablets. #Text #40801035 #50801035 #2001004 #None #None #None #2001004
    * * the prices on the machine are sharp again. you said to tell you #Text #40801112 #50801112 #2001001 #None #None #None #2001004
        That's your eyes settling. I'm writing it down with the date. #Text #40801036 #50801036 #2001004 #None #None #None #2001004
        Don't tell anyone I was pleased at 1 a.m. #Text #40801037 #50801037 #2001004 #None #None #None #2001004
    * * rell. come out anyway #Text #40801113 #50801113 #2001001 #None #None #None #2001004
        Coming. I'm bringing a stool. The kerb is bad for your back. #Text #40801038 #50801038 #2001004 #None #None #None #2001004
    - - Four minutes to the recheck. I'm watching the clock for you. #Text #40801056 #50801056 #2001004 #None #None #None #2001004
* Text Dask #OptionHidden #40801104 #50801104 #2001001 #None #None #None #2001001
    ~ Aff_Dask += 1
    dask are you up. low. treating it. keep me company #Text #40801013 #50801013 #2001001 #None #None #None #2001005
    I am up. I will count down with you. 14 minutes. I will send a number every minute. #Text #40801014 #50801014 #2001005 #None #None #None #2001005
    13. #Text #40801039 #50801039 #2001005 #None #None #None #2001005
    12. Would you like a fact between the numbers? #Text #40801040 #50801040 #2001005 #None #None #None #2001005
    * * yes. a boring one please #Text #40801114 #50801114 #2001001 #None #None #None #2001005
        11. The Kaohsiung account has 412 invoices. 10. I have read all of them. That is the fact. It is very boring. #Text #40801041 #50801041 #2001005 #None #None #None #2001005
    * * just the numbers #Text #40801115 #50801115 #2001001 #None #None #None #2001005
        11. 10. 9. 8. 7. 6. 5. 4. 3. 2. #Text #40801042 #50801042 #2001005 #None #None #None #2001005
    - - 1. Check now. I will wait for the number. #Text #40801043 #50801043 #2001005 #None #None #None #2001005
* Text Mib #OptionHidden #40801105 #50801105 #2001001 #None #None #None #2001001
    ~ Aff_Mib += 1
    mib. low. kerb. tell me about the café #Text #40801015 #50801015 #2001001 #None #None #None #2001006
    the lids worked!! 22 cups today!! i'm telling you every cup, one per minute~ #Text #40801016 #50801016 #2001006 #None #None #None #2001006
    cup 1: a student. oat latte. she drew a cat on her own lid #Text #40801044 #50801044 #2001006 #None #None #None #2001006
    cup 2: the milk guy. he ordered one for the flower lady. again 🥺 #Text #40801045 #50801045 #2001006 #None #None #None #2001006
    * * did they talk this time #Text #40801116 #50801116 #2001001 #None #None #None #2001006
        he said "it's for you". she said "i know". i nearly dropped the milk jug!! #Text #40801046 #50801046 #2001006 #None #None #None #2001006
    * * mib i'm so tired of counting things #Text #40801117 #50801117 #2001001 #None #None #None #2001006
        ok no more counting!! the café smelled like toast all day. that's the whole story~ #Text #40801047 #50801047 #2001006 #None #None #None #2001006
    - - cup 22 was me. i made myself one at closing and thought about you~ #Text #40801057 #50801057 #2001006 #None #None #None #2001006
* Text Zorbo #OptionHidden #40801106 #50801106 #2001001 #None #None #None #2001001
    ~ Aff_Zorbo += 1
    bro. low. kerb. machine #Text #40801017 #50801017 #2001001 #None #None #None #2001007
    i'm putting shoes on #Text #40801018 #50801018 #2001007 #None #None #None #2001007
    no i'm not. you said don't. i'm sitting on my bed with shoes on #Text #40801019 #50801019 #2001007 #None #None #None #2001007
    talk to me. what's the number #Text #40801048 #50801048 #2001007 #None #None #None #2001007
    * * 56. i'm a blue drink now #Text #40801118 #50801118 #2001001 #None #None #None #2001007
        you were always a blue drink. this just makes it official #Text #40801049 #50801049 #2001007 #None #None #None #2001007
    * * i don't want to do this forever #Text #40801119 #50801119 #2001001 #None #None #None #2001007
        ~ Aff_Zorbo += 1
        ok. tonight you do it for fifteen minutes. i'll do them with you. forever isn't on the exam #Text #40801050 #50801050 #2001007 #None #None #None #2001007
    - - i set a timer. it has a capybara on it #Text #40801051 #50801051 #2001007 #None #None #None #2001007
* Text no one #OptionHidden #40801107 #50801107 #2001001 #None #None #None #2001001
    nobody. just me and the machine. it's a good listener #Text #40801020 #50801020 #2001001 #None #None #None #2001001
    it hums. i count the buttons. 36. i can read every one #Text #40801052 #50801052 #2001001 #None #None #None #2001001
    the cat leaves at minute nine. rude #Text #40801053 #50801053 #2001001 #None #None #None #2001001
- 1:36am. 98. ok. #Text #40801021 #50801021 #2001001 #None #None #None #2001001
i bought a second blue one for the drawer. not to drink. to have #Text #40801054 #50801054 #2001001 #None #None #None #2001001
i walked home. the machine stays on all night. so do i, apparently #Text #40801022 #50801022 #2001001 #None #None #None #2001001
-> family_w08 ->
-> zorbo_w08 ->
-> dask_w08 ->
~ thread_done(1)
-> END

// ---- Family: the morning after, and who drank the juice
=== family_w08 ===
{ TodoWeek08_F1:
    Dinner with no phones was so good, every buddy talked, Dad said four sentences 🙏🌹 #Text #40802001 #50802001 #2001008 #None #None #None #2002001
}
{ TodoWeek08_F2:
    Pen refills picked up. Two boxes. In the fridge door, left side. Received. #Text #40802002 #50802002 #2001009 #None #None #None #2002001
}
{ TodoWeek08_F3:
    You weighed Ama's rice bowl. It's 180 grams. Ama has used the same bowl for fifty years. Now we know. #Text #40802003 #50802003 #2001010 #None #None #None #2002001
}
who went out at 1am?? The door was not locked!! 😭 #Text #40802005 #50802005 #2001008 #None #None #None #2002001
* me. i was low. the machine had sugar. i'm ok #Text #40802101 #50802101 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Next time wake Mom. Mom has sugar in every pocket now, look 🙏 #Text #40802006 #50802006 #2001008 #None #None #None #2002001
    Ama sewed a pocket into your pyjamas. For the sugar. The pocket has a lotus on it. #Text #40802014 #50802014 #2001010 #None #None #None #2002001
* ask beno where the juice boxes went #Text #40802102 #50802102 #2001001 #None #None #None #2002001
    i drank them. i didn't know. i'm sorry. i'm so sorry #Text #40802007 #50802007 #2001011 #None #None #None #2002001
    i bought 24. they're in a box that says PIM ONLY in my handwriting #Text #40802008 #50802008 #2001011 #None #None #None #2002001
- The juice goes in the left drawer. Nobody touches the left drawer. Received. #Text #40802009 #50802009 #2001009 #None #None #None #2002001
Pim, you cancelled the stall on Sunday, and Zorbo's birthday, and the temple with Ama. #Text #40802010 #50802010 #2001008 #None #None #None #2002001
* i have to get the numbers right first #Text #40802103 #50802103 #2001001 #None #None #None #2002001
    Numbers are not a life. Ama says. #Text #40802011 #50802011 #2001010 #None #None #None #2002001
    Numbers are part of a life. Beno says. He read it on page 9. #Text #40802012 #50802012 #2001010 #None #None #None #2002001
    Beno, how do you say "part of a life" on a fridge chart? #Text #40802016 #50802016 #2001010 #None #None #None #2002001
    row 7. "go out". time: often #Text #40802017 #50802017 #2001011 #None #None #None #2002001
* i'm tired, mom #Text #40802104 #50802104 #2001001 #None #None #None #2002001
    Then rest. But not alone in your room, rest here with us, period 🙏 #Text #40802013 #50802013 #2001008 #None #None #None #2002001
    The sofa is free. The remote is yours. I will drive you nowhere. #Text #40802015 #50802015 #2001009 #None #None #None #2002001
- The stall can wait. Ama says the tempo gods are very patient, they waited three hundred years for us already, period 🙏 #Text #40802018 #50802018 #2001008 #None #None #None #2002001
->->

// ---- Zorbo: cancelled again, the spreadsheet with legs, and the app
=== zorbo_w08 ===
{ TodoWeek08_Zorbo:
    restock night recap: you counted the capybaras and the carbs of every snack in my shop. the capybaras are zero #Text #40803001 #50803001 #2001007 #None #None #None #2001007
}
you cancelled claw night #Text #40803003 #50803003 #2001007 #None #None #None #2001007
and study night. and my birthday drinks #Text #40803004 #50803004 #2001007 #None #None #None #2001007
you're a spreadsheet with legs now bro #Text #40803005 #50803005 #2001007 #None #None #None #2001007
* a spreadsheet with legs and a pancreas problem #Text #40803101 #50803101 #2001001 #None #None #None #2001007
    the pancreas is allowed. the spreadsheet isn't #Text #40803006 #50803006 #2001007 #None #None #None #2001007
* i'm sorry. i keep thinking i'll get it wrong in front of people #Text #40803102 #50803102 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    then get it wrong in front of me. i've seen you eat a crayon #Text #40803007 #50803007 #2001007 #None #None #None #2001007
- in august you were fun and kind of dying. now you're alive and no fun. there's a third option #Text #40803020 #50803020 #2001007 #None #None #None #2001007
ok. intervention #Text #40803008 #50803008 #2001007 #None #None #None #2001007
i installed a dating app on your phone while you were in the toilet #Text #40803009 #50803009 #2001007 #None #None #None #2001007
capybara waves #Sticker #40803010 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
swipe five. just five. #Text #40803011 #50803011 #2001007 #None #None #None #2001007
* zorbo i am a cyborg with a kerb habit #Text #40803103 #50803103 #2001001 #None #None #None #2001007
    that's your bio. done. you're welcome #Text #40803012 #50803012 #2001007 #None #None #None #2001007
* five. and then you stop asking #Text #40803104 #50803104 #2001001 #None #None #None #2001007
    five. then i stop asking till november #Text #40803013 #50803013 #2001007 #None #None #None #2001007
* Delete the app #OptionHidden #40803105 #50803105 #2001001 #None #None #None #2001007
    i reinstalled it. i know your pin. it's your birthday, bro #Text #40803014 #50803014 #2001007 #None #None #None #2001007
- it asks what you're looking for. i put "someone who shows up". you can change it #Text #40803016 #50803016 #2001007 #None #None #None #2001007
also my real exam is next saturday. the 9th. so. wish me luck or don't #Text #40803017 #50803017 #2001007 #None #None #None #2001007
* good luck. i'll be outside with snacks. counted ones #Text #40803106 #50803106 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    outside the exam hall with snacks. ok that's the nicest. don't be late #Text #40803018 #50803018 #2001007 #None #None #None #2001007
* you'll pass. you know more law than the judges #Text #40803107 #50803107 #2001001 #None #None #None #2001007
    that's rell's line. everyone keeps saying it. nobody asks if i want to be a judge #Text #40803019 #50803019 #2001007 #None #None #None #2001007
    ...ok fine. wish me luck anyway. i'll take it #Text #40803021 #50803021 #2001007 #None #None #None #2001007
- ~ AppWeek = 8
i'm asking the internet to back me up #Text #40803015 #50803015 #2001007 #None #None #None #2001007
->->

// ---- Dask: the audit
=== dask_w08 ===
{ TodoWeek08_Dask:
    Spreadsheet night: we added 31 rows. You fell asleep at row 240 (mango shaved ice). I saved your work. #Text #40804001 #50804001 #2001005 #None #None #None #2001005
}
Pim, a proposal. #Text #40804003 #50804003 #2001005 #None #None #None #2001005
An audit of your week: meals, doses, sleep, lows. And one line that is none of those. #Text #40804004 #50804004 #2001005 #None #None #None #2001005
I audit for a living. I would like to audit for a friend. #Text #40804005 #50804005 #2001005 #None #None #None #2001005
* yes. audit me #Text #40804101 #50804101 #2001001 #None #None #None #2001005
    ~ DaskAudit = true
    ~ Aff_Dask += 1
    Thursday, 20:00. Bring the meter and the notebook. I will bring a column for the other line. #Text #40804006 #50804006 #2001005 #None #None #None #2001005
    The template is ready. The column for the other line is the widest one. #Text #40804012 #50804012 #2001005 #None #None #None #2001005
* not now. i'm already a spreadsheet #Text #40804102 #50804102 #2001001 #None #None #None #2001005
    Understood. The offer has no deadline. That is unusual for me. #Text #40804007 #50804007 #2001005 #None #None #None #2001005
    I have saved a blank copy. It is called "Pim, later". #Text #40804014 #50804014 #2001005 #None #None #None #2001005
- The other line could be "went to the claw shop". I am only suggesting. #Text #40804008 #50804008 #2001005 #None #None #None #2001005
Also: I have stopped writing "Dear Pim". We are past it. #Text #40804009 #50804009 #2001005 #None #None #None #2001005
This is goodbye to it. 👋 #Text #40804013 #50804013 #2001005 #None #None #None #2001005
* dask. that's the most romantic thing you've ever typed #Text #40804103 #50804103 #2001001 #None #None #None #2001005
    It is also the most efficient. Both can be true. #Text #40804010 #50804010 #2001005 #None #None #None #2001005
* Noted. #Text #40804104 #50804104 #2001001 #None #None #None #2001005
    That is my line. You may keep it. #Text #40804011 #50804011 #2001005 #None #None #None #2001005
- ->->

// ---- Tavo, Wemble, Rell and Mib have no thread this week: a short word from each at the week's
// start (in the default flow), warmer after a to-do
=== tavo_w08 ===
{ TodoWeek08_Tavo:
    the new demo has a click in it. it's your pen. i kept it. it's in time #Text #40805001 #50805001 #2001002 #None #None #None #2001002
- else:
    recording the new demo alone this week. it needs a click in it somewhere. not sure where yet~ #Text #40805002 #50805002 #2001002 #None #None #None #2001002
}
pier 9 is nine weeks away. someone drew a moustache on the moon on our poster. i left it. it's an improvement #Text #40805003 #50805003 #2001002 #None #None #None #2001002
->->

=== wemble_w08 ===
{ TodoWeek08_Wemble:
    WEIGHED LUNCH: YOUR RICE 150 G, MY RICE 400 G, ZORBO'S RICE "NONE OF YOUR BUSINESS G" #Text #40806001 #50806001 #2001003 #None #None #None #2001003
- else:
    I WEIGH EVERYTHING NOW. I WEIGHED MY UNCLE. HE WAS NOT HAPPY 💯 #Text #40806002 #50806002 #2001003 #None #None #None #2001003
}
THE TOURNAMENT IS IN NOVEMBER. I AM TRAINING. TRAINING IS EATING SHRIMP BUT FASTER 🦐 #Text #40806003 #50806003 #2001003 #None #None #None #2001003
->->

=== rell_w08 ===
{ TodoWeek08_Rell:
    Sensor practice went well. You put it on in one try. I needed three the first time I practised on the dummy arm. #Text #40807001 #50807001 #2001004 #None #None #None #2001004
- else:
    The owner said yes. Juice boxes, top row, from Monday. I didn't ask him twice. I asked him five times. #Text #40807002 #50807002 #2001004 #None #None #None #2001004
}
Page fourteen is pencilled. The rabbit gets a night job at a vending machine. I don't want to talk about it. #Text #40807003 #50807003 #2001004 #None #None #None #2001004
->->

=== mib_w08 ===
{ TodoWeek08_Mib:
    the no-surprise drink!! we wrote the grams on the board and three people ordered it just because of that 🥺 #Text #40808001 #50808001 #2001006 #None #None #None #2001006
- else:
    i tried writing the grams on the board next to every drink. a lady said thank you and cried a bit?? #Text #40808002 #50808002 #2001006 #None #None #None #2001006
}
october starts on friday. so does the rent. anyway!! ✨ #Text #40808003 #50808003 #2001006 #None #None #None #2001006
->->

// ---- Side flows of the newsfeed: Zorbo's poll (posted as her part ends) and the pharmacy's juice post
=== zorbo_w08_vote ===
traitor #Text #40891001 #50891001 #2001007 #None #None #None #2001007
-> END

=== rell_w08_like ===
You liked the juice post. That was me. I wrote it. The owner let me. #Text #40892001 #50892001 #2001004 #None #None #None #2001004
Top row, because nobody should have to bend down when their hands are shaking. #Text #40892002 #50892002 #2001004 #None #None #None #2001004
-> END
